// The setup program's messages, each in one place. Texts with %s take their value through
// SetupFormat.
#pragma once

#include <string>
#include <string_view>

namespace orbly::setup {

enum class SetupText {
    Caption,  // every message box's caption
    OlderInstallation,
    UninstallOlder,
    PressOkAfterUninstall,
    CannotUninstallOlder,
    ContinueInstallation,
    SystemFilesBackedUp,  // %s the backup folder
    IconsMismatch,
    IconFailed,  // %s the icon's name, %s its target
    UninstallLinkFailed,
    NewerVersionInstalled,  // %s the file
    DifferentLanguage,      // %s the file
    FileInUse,              // %s the file
    NoSpaceForTemporary,
    SystemError,
    ReallyUninstall,  // %s the application
    QuitFirst,        // %s the application
    Uninstalled,      // %s the application
    UninstallFailed,  // %s the application
    NoInstallPath,
    CopyFailed,  // %s the files that could not be copied, one per line
    LicenseMissing,
    ReadmeMissing,
    EnterName,
    EnterFolderName,
    Cancelled,
    DestinationRefused,  // %s the folder
    BrowseTitle,
    UninstalledKeeping,  // %s the application, %s the files kept, one per line
    UninstallCancelled,  // %s the application
    InstalledIn,         // %s the application, %s the destination
    Usage,               // the command line of the setup program
    NotADistribution,    // %s the setup program's folder
    NoInstallation,      // %s the folder of the install log
    RetryButton,
};

std::string_view Text(SetupText id);
// The text with each %s replaced by the next value.
std::string SetupFormat(SetupText id, std::initializer_list<std::string_view> values);

}  // namespace orbly::setup
