// The dialer's phonebook: the modems it may dial through, one entry each, in a small INI-style
// file "phonebook" in the configuration folder:
//
//   [OB]
//   Device=/dev/ttyUSB0
//   Speed=115200
//   Init=ATZ
//   Init=ATE0V1Q0X4M1&C1&D2
//   DialPrefix=ATDT
//   DialTimeout=60
//   InternationalPrefix=00
//
// Entries keep the order of the file: "the first entry" is the first one written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbly::dialer {

struct PhonebookEntry {
    std::string name;
    std::string device;
    int speed = 115200;
    std::vector<std::string> init;  // sent in order, each answered by OK
    std::string dialPrefix = "ATDT";
    int dialTimeout = 60;                    // seconds from dialing to the modem's answer
    std::string internationalPrefix = "00";  // replaces a number's leading '+'
};

enum class PhonebookStatus { Ok, Missing, Unreadable };

struct Phonebook {
    PhonebookStatus status = PhonebookStatus::Ok;
    std::vector<PhonebookEntry> entries;
};

// The entry name the program dials through first.
inline constexpr std::string_view kDialEntryName = "OB";

std::string PhonebookPath();

// Reads the entries of a phonebook text. Unknown keys, comments (';' or '#') and lines outside
// an entry are passed over; keys are matched ignoring case; numbers out of range keep the
// default.
std::vector<PhonebookEntry> ParsePhonebook(std::string_view text);

Phonebook ReadPhonebook(const std::string& path);

// The entry to dial through: the one named "OB" (letter case ignored), else the first; nothing
// for an empty phonebook.
std::optional<PhonebookEntry> FindDialEntry(const std::vector<PhonebookEntry>& entries);

// The text of one entry as ParsePhonebook reads it back.
std::string FormatPhonebookEntry(const PhonebookEntry& entry);

// Adds `entry` to the phonebook at `path` (replacing an entry of the same name, letter case
// ignored), keeping the other entries' text as it stands; the file is replaced only once the
// whole new text is written. Throws platform::FileError.
void AddPhonebookEntry(const std::string& path, const PhonebookEntry& entry);

}  // namespace orbly::dialer
