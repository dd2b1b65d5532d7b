// Contacts that are probably the same person: names equal as letters (case, accents and both
// text encodings aside), the same names in another order or with titles and suffixes left out,
// a shared email address, or a shared phone number once its formatting is gone. Found through
// indexes of normalised keys, never by comparing every pair.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbly {

class COBDoc;

enum class DuplicateReason {
    SameName,   // the names are the same letters
    NameOrder,  // the same names in another order, or without a title or suffix
    SharedEmail,
    SharedPhone,  // also fax numbers
};
std::string_view ReasonText(DuplicateReason reason);

struct DuplicateSet {
    std::vector<std::uint32_t> contacts;   // in ascending order of identifier
    std::vector<DuplicateReason> reasons;  // each once, in the order above
};

// The name as letters and digits only: lower case, accents taken off, everything else a
// single blank.
std::string NameLetters(std::string_view name);
// The name's words without the known titles and suffixes, sorted: the same for "Lee, Ann",
// "Ann Lee" and "Dr. Ann Lee Jr.".
std::string NameWords(std::string_view name, const std::vector<std::string>& prefixes,
                      const std::vector<std::string>& postfixes);
// The digits of a phone number that identify it: its last nine, so "+44 20 7946 0000" and
// "020 7946 0000" agree; "" for a number of fewer than six digits.
std::string PhoneKey(std::string_view phone);

// The sets of the book's contacts that are probably one person, in order of their first
// contact.
std::vector<DuplicateSet> FindDuplicates(const COBDoc& book);

// The suffix a name ends with, as a key: a generation (Sr., Jr., II, III, IV, V, Senior,
// Junior) or one of `postfixes`, lower case without dots; "" for none.
std::string NameSuffix(std::string_view name, const std::vector<std::string>& postfixes);
// Which members of a set a merge proposes, ticked: the first, and each other whose name carries
// the same suffix as the first's. Names that differ in their suffixes ("Robert Fairbanks Sr.",
// "Robert Fairbanks III") are different people of one name, ticked only by the user.
std::vector<bool> PreTicked(const COBDoc& book, const DuplicateSet& set);
// The members' lines in the merge list: the name, and for a name the set holds more than once,
// a value that tells the contacts apart: "Ann Lee (ann@lee.org)".
std::vector<std::string> MemberLabels(const COBDoc& book, const DuplicateSet& set);

}  // namespace orbly
