/*
 * Parses profile text into an ordered list of sections with their entries, answers lookups from
 * that list, and edits one key of a file in place. FromBytes does the parsing, and the public
 * constructor feeds it the file's bytes; the getters then go through FindSection and Find, which
 * scan in file order. WriteIniString does not use the parsed form: it walks the raw bytes by
 * offset, so that text it does not touch keeps its spelling and line endings. Both sides share
 * SectionName, Trim and SameName, so they agree on which names match.
 */
#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>

#include "platform/File.h"
#include "platform/TextEncoding.h"

namespace orbly::platform {
namespace {

// Applied when GetString and GetList hand a value out; the stored value stays whole, so GetInt
// reads all of it.
constexpr std::size_t kLongestValue = 254;

bool SameName(std::string_view a, std::string_view b) {
    return text::EqualsAsciiNoCase(a, b);
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The file's lines, each without its line ending.
std::vector<std::string_view> Lines(std::string_view bytes) {
    // The views point into the caller's bytes, which must outlive them. A final line ending adds
    // no empty line: "a\nb\n" gives two lines, as does "a\nb".
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view WithoutBom(std::string_view bytes) {
    // A byte order mark left in place would stand before the first '[' and keep that line from
    // being read as a section.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    return bytes;
}

// A "[name]" line gives the name.
bool SectionName(std::string_view line, std::string_view& name) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return false;
    }
    // Text after the bracket is dropped, and a missing bracket takes the rest of the line: "[ Main
    // ] x" and "[Main" both give "Main".
    const auto close = line.find(']');
    name = Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
    return true;
}

}  // namespace

CIniFile::CIniFile(const std::string& path) {
    // The bytes are read before anything is assigned, so a FileError leaves the section list empty
    // and the lookups find nothing.
    try {
        *this = FromBytes(ReadWholeFile(path));
    } catch (const FileError&) {
    }
}

CIniFile CIniFile::FromBytes(std::string bytes) {
    CIniFile file;
    Section* current = nullptr;
    for (const std::string_view line : Lines(WithoutBom(bytes))) {
        std::string_view name;
        if (SectionName(line, name)) {
            file.m_sections.push_back(Section{std::string(name), {}});
            // Growing the vector can move the sections, so the pointer is taken afresh after each
            // push_back.
            current = &file.m_sections.back();
            continue;
        }
        const auto equals = line.find('=');
        // Lines before the first section and lines without '=' are dropped.
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        std::string_view value = Trim(line.substr(equals + 1));
        // Trimming comes first, so blanks inside the quotes survive: " a " in quotes keeps both of
        // its blanks. Two characters are needed, so a lone quote mark stays as the value.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        current->entries.push_back(
            Entry{std::string(Trim(line.substr(0, equals))), std::string(value)});
    }
    return file;
}

const CIniFile::Section* CIniFile::FindSection(const std::string& name) const {
    for (const Section& section : m_sections) {
        if (SameName(section.name, name)) {
            return &section;
        }
    }
    return nullptr;
}

const CIniFile::Entry* CIniFile::Find(const std::string& section, const std::string& key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : found->entries) {
        if (SameName(entry.key, key)) {
            return &entry;
        }
    }
    return nullptr;
}

std::string CIniFile::GetString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const Entry* entry = Find(section, key);
    return (entry != nullptr ? entry->value : def).substr(0, kLongestValue);
}

int CIniFile::GetInt(const std::string& section, const std::string& key, int def) const {
    const Entry* entry = Find(section, key);
    if (entry == nullptr || entry->value.empty()) {
        return def;
    }
    std::string_view text = entry->value;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        // Capping at INT_MAX + 1 keeps long digit runs from overflowing and still lets -2147483648
        // through. "99999999999" stops at 2147483648 and is clamped to 2147483647 below; "12px"
        // gives 12.
        number = std::min<long long>(number * 10 + (c - '0'), 1LL + INT_MAX);
    }
    number = negative ? -number : number;
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::vector<std::string> CIniFile::GetList(const std::string& section, const std::string& countKey,
                                           const std::string& itemPrefix) const {
    const int count = GetInt(section, countKey, 0);
    const Section* found = FindSection(section);
    if (count <= 0 || found == nullptr) {
        return {};
    }
    // Only the keys that exist are looked at, so a huge count costs nothing.
    std::map<long long, std::string> items;
    for (const Entry& entry : found->entries) {
        if (entry.key.size() <= itemPrefix.size() ||
            !SameName(std::string_view(entry.key).substr(0, itemPrefix.size()), itemPrefix)) {
            continue;
        }
        const std::string digits = entry.key.substr(itemPrefix.size());
        // Ten digits at most keep std::stoll in range, and refusing a leading zero gives each
        // number one spelling: with the prefix "File", "File7" can count but "File07" and "File0"
        // do not. digits is never empty, since the key is longer than the prefix.
        if (digits.size() > 10 || digits[0] == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const long long number = std::stoll(digits);
        if (number >= 1 && number <= count) {
            items.emplace(number, entry.value.substr(0, kLongestValue));  // the first one wins
        }
    }
    std::vector<std::string> list;
    for (auto& [number, value] : items) {
        // An empty first item still holds its number, so a later duplicate key with text does not
        // replace it.
        if (!value.empty()) {
            list.push_back(std::move(value));
        }
    }
    return list;
}

bool WriteIniString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value) {
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const FileError&) {
    }
    const std::size_t bom = WithoutBom(bytes).size() == bytes.size() ? 0 : 3;
    const std::string eol = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    // Walk the lines with their offsets: the first matching section, then its first matching key.
    bool inSection = false;
    bool sectionSeen = false;
    std::size_t insertAt = std::string::npos;  // after the section's last key line
    std::size_t pos = bom;
    std::string updated;
    while (pos < bytes.size()) {
        const auto newline = bytes.find('\n', pos);
        const std::size_t end = newline == std::string::npos ? bytes.size() : newline + 1;
        std::string_view line(bytes.data() + pos, end - pos);
        std::string_view content = line;
        while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
            content.remove_suffix(1);
        }
        std::string_view name;
        if (SectionName(content, name)) {
            if (inSection) {
                break;  // the first matching section ended without the key
            }
            inSection = SameName(name, section) && !sectionSeen;
            sectionSeen = sectionSeen || inSection;
            if (inSection) {
                insertAt = end;
            }
        } else if (inSection) {
            const auto equals = content.find('=');
            if (equals != std::string_view::npos) {
                const std::string_view written = Trim(content.substr(0, equals));
                if (SameName(written, key)) {
                    const std::string ending(line.substr(content.size()));
                    // The key keeps the spelling in the file and the line its own ending, but
                    // blanks around the key and the old value go: "  Key = old" becomes "Key=new".
                    updated = bytes.substr(0, pos) + std::string(written) + "=" + value +
                              ending + bytes.substr(end);
                    break;
                }
            }
            // Blank lines do not move the insertion point, so a new key lands before the gap that
            // separates sections. In "[A]\nx=1\n\n[B]\n" it stays at offset 8, right after the
            // "x=1" line.
            if (!Trim(content).empty()) {
                insertAt = end;
            }
        }
        pos = end;
    }
    // A replaced line holds at least '=', so an empty string here means that the key was not
    // found.
    if (updated.empty()) {
        const std::string line = key + "=" + value + eol;
        if (insertAt != std::string::npos) {
            std::string before = bytes.substr(0, insertAt);
            // A last line without an ending would otherwise run together with the new one.
            if (!before.empty() && before.back() != '\n') {
                before += eol;
            }
            updated = before + line + bytes.substr(insertAt);
        } else {
            updated = bytes;
            if (!updated.empty() && updated.back() != '\n') {
                updated += eol;
            }
            updated += "[" + section + "]" + eol + line;
        }
    }
    try {
        WriteWholeFile(path, updated);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

}  // namespace orbly::platform
