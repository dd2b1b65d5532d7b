/*
 * Keeps named values in a single wxFileConfig file. ConfigPath turns each registry-style key and
 * entry into an absolute configuration path, and ToWx and FromWx convert between UTF-8 and wx
 * strings. The constructor prepares the folder and wx's base library before opening the file.
 * Writes and deletions flush before returning, so their result covers the file as well as the copy
 * in memory.
 */
#include "platform/Profile.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/init.h>

#include "platform/Paths.h"

namespace orbly::platform {
namespace {

wxString ToWx(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

std::string FromWx(const wxString& text) { return std::string(text.utf8_str()); }

// A registry key path ("AppSettings", "A\B") as a configuration path ("/AppSettings/A/B").
wxString ConfigPath(const std::string& key, const std::string& entry) {
    // The leading '/' makes the path independent of the store's current group. Key "A\B" with
    // entry "x" gives "/A/B/x"; an empty key gives "/x".
    std::string path = "/";
    for (const char c : key) {
        path += c == '\\' ? '/' : c;
    }
    if (path.back() != '/') {
        path += '/';
    }
    return ToWx(path + entry);
}

// wxFileConfig asks the running wx application where files go. The window program has one;
// the command-line program and the tests start wx's base library here, once.
void EnsureWxBase() {
    if (wxTheApp == nullptr) {
        // Static, so wx stays initialised until the program exits rather than until this block
        // ends.
        static wxInitializer base;
    }
}

}  // namespace

CProfile::CProfile() : CProfile(ConfigDirectory() + "Orbly.conf") {}

CProfile::CProfile(const std::string& filePath) : m_path(filePath) {
    const auto slash = filePath.find_last_of('/');
    if (slash != std::string::npos) {
        // The folder has to exist before a flush can create the file in it.
        MakeDirectories(filePath.substr(0, slash));
    }
    EnsureWxBase();
    m_config = std::make_unique<wxFileConfig>("Orbly", "Software Brenwick", ToWx(filePath),
                                              wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}

// Defined here because the header only declares wxFileConfig, and unique_ptr needs the complete
// type to delete it.
CProfile::~CProfile() = default;

int CProfile::GetProfileInt(const std::string& section, const std::string& entry, int def) const {
    long value = def;
    m_config->Read(ConfigPath(section, entry), &value, def);
    return static_cast<int>(value);
}

std::string CProfile::GetProfileString(const std::string& section, const std::string& entry,
                                       const std::string& def) const {
    return FromWx(m_config->Read(ConfigPath(section, entry), ToWx(def)));
}

bool CProfile::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    // A failed Write skips the flush and is reported as false.
    return m_config->Write(ConfigPath(section, entry), static_cast<long>(value)) &&
           m_config->Flush();
}

bool CProfile::WriteProfileString(const std::string& section, const std::string& entry,
                                  const std::string& value) {
    return m_config->Write(ConfigPath(section, entry), ToWx(value)) && m_config->Flush();
}

std::optional<std::string> CProfile::Read(const std::string& key, const std::string& entry) const {
    wxString value;
    // Unlike GetProfileString, this tells an absent value from an empty one.
    if (!m_config->Read(ConfigPath(key, entry), &value)) {
        return std::nullopt;
    }
    return FromWx(value);
}

namespace {

// A key's group path without the trailing separator ("/A/B").
wxString GroupPath(const std::string& key) {
    wxString path = ConfigPath(key, "");
    // "/A/B/" becomes "/A/B"; the root "/" is left whole.
    if (path.size() > 1 && path.EndsWith("/")) {
        path.RemoveLast();
    }
    return path;
}

}  // namespace

bool CProfile::HasKey(const std::string& key) const {
    return m_config->HasGroup(GroupPath(key));
}

bool CProfile::DeleteKey(const std::string& key) {
    // A key that is already gone counts as deleted, and the file is not touched.
    if (!m_config->HasGroup(GroupPath(key))) {
        return true;
    }
    return m_config->DeleteGroup(GroupPath(key)) && m_config->Flush();
}

std::vector<std::string> CProfile::TopKeys() const {
    std::vector<std::string> keys;
    // Groups are listed from the current path, so it is set to the root first. index is wx's own
    // cursor between the calls.
    m_config->SetPath("/");
    wxString name;
    long index = 0;
    for (bool more = m_config->GetFirstGroup(name, index); more;
         more = m_config->GetNextGroup(name, index)) {
        keys.push_back(FromWx(name));
    }
    return keys;
}

}  // namespace orbly::platform
