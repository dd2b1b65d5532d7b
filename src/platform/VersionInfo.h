// The version resource of a Windows program file (PE format), read portably. A file without one
// - every file that is not a Windows executable - has empty versions.
#pragma once

#include <string>
#include <string_view>

namespace orbly::platform {

class CVersionInfo {
public:
    // Reads `path`; with a language block ("040904b0") and a name ("ProductName") also that
    // string of the StringFileInfo table.
    explicit CVersionInfo(const std::string& path, const std::string& language = "",
                          const std::string& name = "");

    // The same from the file's bytes.
    static CVersionInfo FromBytes(std::string_view bytes, const std::string& language = "",
                                  const std::string& name = "");

    // "%u,%u,%u,%u": high and low word of the most significant, then the least significant half.
    const std::string& FileVersion() const { return m_strFileVersion; }
    const std::string& ProductVersion() const { return m_strProductVersion; }
    const std::string& Value() const { return m_strValue; }

private:
    CVersionInfo() = default;
    void Parse(std::string_view bytes, const std::string& language, const std::string& name);

    std::string m_strFileVersion;
    std::string m_strProductVersion;
    std::string m_strValue;
};

}  // namespace orbly::platform
