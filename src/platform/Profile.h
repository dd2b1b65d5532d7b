// The per-user store of small named values that the program kept in the registry: window
// placement, pane sizes, the first-run marker. One file in the configuration folder; values are
// grouped in sections ("AppSettings") as registry keys group them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxFileConfig;

namespace orbly::platform {

class CProfile {
public:
    // The store in the configuration folder.
    CProfile();
    // The store in a file of the caller's choice.
    explicit CProfile(const std::string& filePath);
    ~CProfile();
    CProfile(const CProfile&) = delete;
    CProfile& operator=(const CProfile&) = delete;

    int GetProfileInt(const std::string& section, const std::string& entry, int def) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& def) const;
    // Each write reaches the file at once; false when it could not be written.
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);

    // A value as it is stored, or nothing when it is absent. `key` is a registry key path
    // below the store (sections separated by '\'), `entry` the value's name.
    std::optional<std::string> Read(const std::string& key, const std::string& entry) const;

    // Keys as groups of the store ("A\B"): whether one exists, deleting one with everything
    // below it (false when it could not be written), and the names of the top-level groups.
    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    std::vector<std::string> TopKeys() const;

    const std::string& FilePath() const { return m_path; }

private:
    std::string m_path;
    std::unique_ptr<wxFileConfig> m_config;
};

}  // namespace orbly::platform
