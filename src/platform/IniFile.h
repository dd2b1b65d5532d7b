// Files in the Windows profile format ("[Section]" lines and "key=value" lines), read the way
// that system's profile functions read them: section and key names match ignoring ASCII case,
// the first match wins, a value is trimmed and loses quotes that enclose it whole, backslashes
// are plain characters, and a text value keeps at most 254 bytes.
#pragma once

#include <string>
#include <vector>

namespace orbly::platform {

class CIniFile {
public:
    // Reads the file; one that is missing or unreadable reads as empty.
    explicit CIniFile(const std::string& path);
    static CIniFile FromBytes(std::string bytes);

    // The value of `key` in `section`; `def` when there is no such key.
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& def = "") const;
    // The leading decimal number of the value (with a sign), 0 when it has none; `def` when the
    // key is missing or empty.
    int GetInt(const std::string& section, const std::string& key, int def) const;
    // The non-empty values of the keys prefix1 ... prefixN, N the integer `countKey`, in order
    // of their numbers. Missing or empty items are skipped.
    std::vector<std::string> GetList(const std::string& section, const std::string& countKey,
                                     const std::string& itemPrefix) const;

private:
    CIniFile() = default;
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* FindSection(const std::string& name) const;
    const Entry* Find(const std::string& section, const std::string& key) const;

    std::vector<Section> m_sections;
};

// Writes `value` for `key` in `section` of the file at `path`: only the key's line changes (or
// one line is added, with the section when it is missing); every other byte stays. Written
// through the atomic writer; false when the file could not be written.
bool WriteIniString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

}  // namespace orbly::platform
