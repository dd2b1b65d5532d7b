// "Setup.ins", the install log: what an installation made, for the uninstaller.
#pragma once

#include <cstdint>
#include <string>

namespace orbly::setup {

// The longest text the log holds.
inline constexpr std::size_t kLongestLogText = 279;

class CInstallLog {
public:
    // Reads strLogPath: 32-bit flag, then destination, program folder, registry entry,
    // application name and startup link name, each a 32-bit length and its bytes. A missing
    // file changes nothing; a damaged one reads as no installation.
    void Read();
    // Writes the log atomically (deletes it when bWrite is false). A failure, or a text too
    // long for the log, leaves no installation recorded in memory; false then.
    bool Save();

    bool bWrite = true;
    bool bInstalled = false;
    std::string strAppName;
    std::string strDestination;
    std::string strProgramFolder;
    std::string strRegistryEntry;
    std::string strLogPath;
    std::string strStartupLinkName;

private:
    void Forget();
};

}  // namespace orbly::setup
