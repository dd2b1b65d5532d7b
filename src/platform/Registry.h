// Registry lookups, answered from this system's equivalents:
//   HKEY_CURRENT_USER ... "Explorer\Shell Folders": "Startup" and "Programs" give the XDG
//     autostart and applications folders;
//   HKEY_CURRENT_USER, any other key: the program's per-user store (CProfile);
//   HKEY_CLASSES_ROOT ".ext" (default value): the extension's MIME type, which stands for the
//     file type's name; "<type>\shell\open\command": the command line of the default
//     application; "mailto\shell\open\command": the default mail program's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orbly::platform {

class CProfile;

enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine };
enum class RegType { None, String, ExpandString, Link, DWord, Binary };

// One value: its type and a copy of its data.
class CRegVal {
public:
    void SetString(const std::string& text, RegType type = RegType::String);
    void SetDWord(std::uint32_t value);

    RegType Type() const { return m_type; }
    // The data as text, when the value is a string, an expandable string (not expanded) or a
    // symbolic link; false for any other type.
    bool GetValue(std::string& text) const;

private:
    RegType m_type = RegType::None;
    std::vector<std::uint8_t> m_data;
};

class CRegistry {
public:
    // `profile` answers the keys of the current user; without one, the user's own store.
    explicit CRegistry(RegRoot root, const CProfile* profile = nullptr);

    // Reads the value `name` ("" for the key's default value) of `subkey`; false when absent.
    bool LoadKey(const std::string& subkey, const std::string& name, CRegVal& value) const;

private:
    bool LoadClassesRoot(const std::string& subkey, const std::string& name, CRegVal& value) const;
    bool LoadCurrentUser(const std::string& subkey, const std::string& name, CRegVal& value) const;

    RegRoot m_root;
    const CProfile* m_profile;
};

}  // namespace orbly::platform
