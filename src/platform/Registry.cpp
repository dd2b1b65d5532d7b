/*
 * Answers registry reads by translating them. LoadKey chooses by root: class keys become MIME type
 * and open-command lookups, current-user keys become two desktop folders or a read from a
 * CProfile, and local-machine keys are not found. A hit is stored in the CRegVal as a string; a
 * miss returns false and leaves the caller's value as it was. CRegVal keeps bytes beside a type,
 * and GetValue hands them out only for the text types.
 */
#include "platform/Registry.h"

#include <cctype>

#include "platform/Associations.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextEncoding.h"

namespace orbly::platform {
namespace {

constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kOpenCommand = "\\shell\\open\\command";

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return text::EqualsAsciiNoCase(a, b);
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

// Shell folder values carry no trailing separator.
std::string WithoutSlash(std::string path) {
    // The root folder "/" keeps its only character.
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

void CRegVal::SetString(const std::string& text, RegType type) {
    m_type = type;
    // The bytes are stored without a terminating zero, so GetValue can copy them back whole.
    m_data.assign(text.begin(), text.end());
}

void CRegVal::SetDWord(std::uint32_t value) {
    m_type = RegType::DWord;
    // Lowest byte first, as the registry stores it: 0x12345678 becomes 78 56 34 12.
    m_data = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
              static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

bool CRegVal::GetValue(std::string& text) const {
    if (m_type != RegType::String && m_type != RegType::ExpandString && m_type != RegType::Link) {
        return false;
    }
    text.assign(m_data.begin(), m_data.end());
    return true;
}

// The profile is only pointed to, so it must outlive this object.
CRegistry::CRegistry(RegRoot root, const CProfile* profile) : m_root(root), m_profile(profile) {}

bool CRegistry::LoadKey(const std::string& subkey, const std::string& name, CRegVal& value) const {
    switch (m_root) {
        case RegRoot::ClassesRoot:
            return LoadClassesRoot(subkey, name, value);
        case RegRoot::CurrentUser:
            return LoadCurrentUser(subkey, name, value);
        case RegRoot::LocalMachine:
            break;
    }
    return false;
}

bool CRegistry::LoadClassesRoot(const std::string& subkey, const std::string& name,
                                CRegVal& value) const {
    // Class keys answer for their default value only; a named one is absent.
    if (!name.empty()) {
        return false;
    }
    // An extension key is a dot and no backslash, such as ".txt". Longer keys go on to the command
    // test.
    if (!subkey.empty() && subkey[0] == '.' && subkey.find('\\') == std::string::npos) {
        const std::string type = MimeTypeForExtension(subkey);
        if (type.empty()) {
            return false;
        }
        value.SetString(type);
        return true;
    }
    if (EndsWithNoCase(subkey, kOpenCommand)) {
        // "text/plain\shell\open\command" leaves "text/plain", the same kind of name the extension
        // lookup gives out.
        std::string type = subkey.substr(0, subkey.size() - std::string(kOpenCommand).size());
        if (EqualsNoCase(type, "mailto")) {
            // The desktop files the mail program under a scheme-handler type, not under the bare
            // word.
            type = "x-scheme-handler/mailto";
        }
        const std::string command = OpenCommandFor(type);
        if (command.empty()) {
            return false;
        }
        value.SetString(command);
        return true;
    }
    return false;
}

bool CRegistry::LoadCurrentUser(const std::string& subkey, const std::string& name,
                                CRegVal& value) const {
    if (EqualsNoCase(subkey, kShellFolders)) {
        if (EqualsNoCase(name, "Startup")) {
            value.SetString(WithoutSlash(AutostartDirectory()));
            return true;
        }
        if (EqualsNoCase(name, "Programs")) {
            value.SetString(WithoutSlash(ProgramsDirectory()));
            return true;
        }
        // Other shell folder names stop here and are not looked for in the store.
        return false;
    }
    // Declared outside the choice below so that it lives as long as the reference. It opens the
    // user's file anew, so the read sees what has been written there by now.
    const CProfile own;
    const CProfile& profile = m_profile != nullptr ? *m_profile : own;
    const auto stored = profile.Read(subkey, name);
    if (!stored) {
        return false;
    }
    // The result is a string even for a value written with WriteProfileInt.
    value.SetString(*stored);
    return true;
}

}  // namespace orbly::platform
