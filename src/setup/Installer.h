// The setup program's work on the machine: the check for an older installation, installing the
// files, menu entries and uninstall copy, and uninstalling what an installation made.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "setup/InstallLog.h"
#include "setup/SetupScript.h"
#include "setup/SetupUi.h"

namespace orbly::setup {

// The folders the setup program works with, each with a trailing '/'.
struct SetupFolders {
    std::string setupDirectory;     // where the running setup program and its script are
    std::string selfExe;            // the running setup program
    std::string windowsDirectory;   // the user's configuration folder
    std::string systemDirectory;    // its system files folder
    std::string programsDirectory;  // the desktop's applications folder (the Start menu)
    std::string startupDirectory;   // the autostart folder
    std::string profilePath;        // the program's settings store, the registry's stand-in

    // The user's folders, for the setup program at `selfExe`.
    static SetupFolders ForUser(const std::string& selfExe);
    // Where the uninstall copy lives.
    std::string UninstallFolder() const { return windowsDirectory + "BrenwickIns/"; }
};

// The start: reads the script and the log beside the program. What runs next.
enum class SetupMode { Uninstall, Install, End };
SetupMode StartSetup(const SetupFolders& folders, SetupScript& script, CInstallLog& log);

// The registry key the installed program keeps its settings under; it stands for the
// program's own groups of its settings store (every group but "Software", which holds other
// programs' keys). Any other key is the group of that path.
inline constexpr const char* kOwnRegistryKey = "Software\\Software Brenwick\\Orbly";
bool RegistryKeyExists(const std::string& profilePath, const std::string& key);
bool DeleteRegistryKey(const std::string& profilePath, const std::string& key);

// Before the wizard: an older installation is offered to its own uninstaller, which is waited
// for. False when the user chose to end the setup.
bool CheckOlderInstallation(const SetupScript& script, const SetupFolders& folders, ISetupUi& ui);

// The result bits of installing a system file, as the version library's installer gives them.
namespace vif {
inline constexpr unsigned kMismatch = 0x2;
inline constexpr unsigned kSrcOld = 0x4;
inline constexpr unsigned kDiffLang = 0x8;
inline constexpr unsigned kDiffCodePage = 0x10;
inline constexpr unsigned kDiffType = 0x20;
inline constexpr unsigned kFileInUse = 0x80;
inline constexpr unsigned kOutOfSpace = 0x100;
inline constexpr unsigned kAccessViolation = 0x200;
inline constexpr unsigned kSharingViolation = 0x400;
inline constexpr unsigned kCannotCreate = 0x800;
inline constexpr unsigned kCannotDelete = 0x1000;
inline constexpr unsigned kOutOfMemory = 0x8000;
inline constexpr unsigned kCannotReadSrc = 0x10000;
inline constexpr unsigned kCannotReadDst = 0x20000;
inline constexpr unsigned kBuffTooSmall = 0x40000;
}  // namespace vif

// Installs `name` from `sourceFolder` into `targetFolder`: without `force`, a target whose file
// version is newer gives kSrcOld | kMismatch and stays. The copy keeps the source's mode.
unsigned VerInstallFile(bool force, const std::string& name, const std::string& sourceFolder,
                        const std::string& targetFolder);
// What to do with the result bits of a first attempt: asks where the bits call for it, calls
// `force` to install anyway. False when the installation must stop.
bool DecideSystemFile(unsigned result, const std::string& name, ISetupUi& ui,
                      const std::function<void()>& force);

// Installs into `destination` (absolute, trailing '/') with the menu entries in
// `programFolder` (a folder of the applications folder, no trailing '/'). On true the caller
// records the installation in `log` (whose path and startup link name this sets) and saves it.
bool Install(const SetupScript& script, CInstallLog& log, const SetupFolders& folders,
             const std::string& destination, const std::string& programFolder, ISetupUi& ui);

// What came of uninstalling: complete when everything it meant to remove is gone; the program
// files (relative to the destination) it kept because the user changed them.
struct UninstallReport {
    bool complete = true;
    std::vector<std::string> kept;
};

// Removes what the installation in `log` made and what the program made of its own (options,
// settings, advertisement files, lock files, its menu and autostart entries), as the script
// beside the uninstall copy names it, then the uninstall copy. The user's books, letters and
// other files stay, and so does a program file the user changed since it was installed.
UninstallReport Uninstall(const SetupScript& script, CInstallLog& log, const SetupFolders& folders,
                          ISetupUi& ui);

// The uninstall dialogue: the question, waiting for a running Orbly to be closed (Retry or
// Cancel), Uninstall and what came of it. True when everything was removed.
bool RunUninstallDialogue(const SetupScript& script, CInstallLog& log, const SetupFolders& folders,
                          ISetupUi& ui);

}  // namespace orbly::setup
