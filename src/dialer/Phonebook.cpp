/*
 * Reads and writes the INI-style phonebook. ParsePhonebook walks the text line by line: a section
 * header opens an entry with default values, and the key lines after it fill that entry.
 * AddPhonebookEntry works on the raw text instead, copying lines outside the replaced section
 * unchanged, then appending the new entry from FormatPhonebookEntry. Both find headers with
 * SectionName, so they agree on where a section starts.
 */
#include "dialer/Phonebook.h"

#include <charconv>

#include "core/TextCompare.h"
#include "platform/File.h"
#include "platform/Paths.h"

namespace orbly::dialer {
namespace {

// The result points into the caller's text and lives no longer than it. "\r" counts as blank, so
// files with CRLF line ends read the same.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Takes the number only if the whole text is one and it lies in range; otherwise `into` keeps its
// value. For DialTimeout (1 to 600), "90" is stored, while "90s", "601", an empty value or an
// overflowing one changes nothing.
void ReadNumber(std::string_view text, int low, int high, int& into) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= low && value <= high) {
        into = value;
    }
}

// Calls `line(text, begin, end)` for each line of `text` with its byte offsets.
template <class Fn>
void ForEachLine(std::string_view text, Fn line) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // The line keeps its "\n", so joining the pieces gives the text back byte for byte, which
        // AddPhonebookEntry relies on. "a\nb" yields "a\n" (0 to 2) and "b" (2 to 3).
        end = end == std::string_view::npos ? text.size() : end + 1;
        line(text.substr(begin, end - begin), begin, end);
        begin = end;
    }
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    // The size test keeps a lone "[" from being taken for both brackets. "[ OB ]" gives "OB", and
    // "[]" gives an empty name, which still counts as a header.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        return Trim(line.substr(1, line.size() - 2));
    }
    return std::nullopt;
}

}  // namespace

std::string PhonebookPath() {
    return platform::ConfigDirectory() + "/phonebook";
}

std::vector<PhonebookEntry> ParsePhonebook(std::string_view text) {
    std::vector<PhonebookEntry> entries;
    // Left in place, the mark would stand before the first "[" and that header would not be
    // recognised.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);  // a UTF-8 byte order mark from an editor
    }
    ForEachLine(text, [&entries](std::string_view raw, std::size_t, std::size_t) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            return;
        }
        if (const auto name = SectionName(line)) {
            PhonebookEntry entry;
            entry.name = *name;
            entries.push_back(std::move(entry));
            return;
        }
        const auto equals = line.find('=');
        // Before the first header there is no entry to fill, and entries.back() below needs one.
        if (entries.empty() || equals == std::string_view::npos) {
            return;
        }
        // Split at the first "=", so a value may hold more of them: "Init=ATS0=0" sends "ATS0=0".
        const std::string key(Trim(line.substr(0, equals)));
        const std::string_view value = Trim(line.substr(equals + 1));
        PhonebookEntry& entry = entries.back();
        if (EqualsNoCase(key, "Device")) {
            entry.device = value;
        } else if (EqualsNoCase(key, "Speed")) {
            ReadNumber(value, 300, 4000000, entry.speed);
        } else if (EqualsNoCase(key, "Init")) {
            // Init lines add up in file order, while a repeated key of another kind overwrites. An
            // empty one is dropped, as it would send a bare CR and then wait for an OK.
            if (!value.empty()) {
                entry.init.emplace_back(value);
            }
        } else if (EqualsNoCase(key, "DialPrefix")) {
            // An empty value is taken as written: "DialPrefix=" replaces the default ATDT with
            // nothing.
            entry.dialPrefix = value;
        } else if (EqualsNoCase(key, "DialTimeout")) {
            ReadNumber(value, 1, 600, entry.dialTimeout);
        } else if (EqualsNoCase(key, "InternationalPrefix")) {
            entry.internationalPrefix = value;
        }
    });
    return entries;
}

Phonebook ReadPhonebook(const std::string& path) {
    try {
        return {PhonebookStatus::Ok, ParsePhonebook(platform::ReadWholeFile(path))};
    } catch (const platform::FileError& error) {
        // A missing file is told apart from one that exists but can't be read; both come with no
        // entries. Exceptions other than FileError pass through.
        return {error.Cause() == platform::FileErrorCause::FileNotFound
                    ? PhonebookStatus::Missing
                    : PhonebookStatus::Unreadable,
                {}};
    }
}

// Returns a copy, so the entry outlives the list. Of several entries named "OB" the first one
// wins.
std::optional<PhonebookEntry> FindDialEntry(const std::vector<PhonebookEntry>& entries) {
    for (const PhonebookEntry& entry : entries) {
        if (EqualsNoCase(entry.name, kDialEntryName)) {
            return entry;
        }
    }
    if (entries.empty()) {
        return std::nullopt;
    }
    return entries.front();
}

std::string FormatPhonebookEntry(const PhonebookEntry& entry) {
    std::string text = "[" + entry.name + "]\n";
    text += "Device=" + entry.device + "\n";
    text += "Speed=" + std::to_string(entry.speed) + "\n";
    for (const std::string& line : entry.init) {
        text += "Init=" + line + "\n";
    }
    text += "DialPrefix=" + entry.dialPrefix + "\n";
    text += "DialTimeout=" + std::to_string(entry.dialTimeout) + "\n";
    text += "InternationalPrefix=" + entry.internationalPrefix + "\n";
    return text;
}

void AddPhonebookEntry(const std::string& path, const PhonebookEntry& entry) {
    std::string old;
    if (platform::FileExists(path)) {
        // A read error leaves here before anything is written, so a phonebook that can't be read
        // is not overwritten. A missing file counts as empty text.
        old = platform::ReadWholeFile(path);
    }
    // The old text without the section of the same name (from its header to the next header).
    std::string kept;
    bool skipping = false;
    ForEachLine(old, [&](std::string_view line, std::size_t, std::size_t) {
        if (const auto name = SectionName(line)) {
            // Decided anew at each header, so every section of that name goes, along with the
            // comments inside it. Text before the first header is kept. The new entry lands at the
            // end, which can change which entry is first for FindDialEntry.
            skipping = EqualsNoCase(std::string(*name), entry.name);
        }
        if (!skipping) {
            kept += line;
        }
    });
    // Trailing blank lines are cut before one is added back, so repeated additions don't pile them
    // up.
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r' || kept.back() == ' ')) {
        kept.pop_back();
    }
    if (!kept.empty()) {
        kept += "\n\n";  // a blank line between entries
    }
    platform::WriteWholeFile(path, kept + FormatPhonebookEntry(entry));
}

}  // namespace orbly::dialer
