// "Setup.ini", the setup script: everything particular to the product being installed.
#pragma once

#include <string>
#include <vector>

namespace orbly::setup {

// Who made the product: the credit line that fills the side panel's texts up to eight.
inline constexpr const char* kMakerLocation = "Software Brenwick, orbly.example";

struct SetupScript {
    std::string defaultFolder;       // [Folders] DefaultFlder
    std::string defaultDestination;  // [Folders] DefaultDstn
    std::string appName;             // [Setup] AppName
    std::string appWinTitle;         // [Setup] AppWinTitle
    std::string fontName;            // [Prompts] FontName
    std::string registryEntry;       // [Setup] RegistryEntry
    std::string oldRegistryEntry;    // [OldSetup] OldRegistryEntry
    int fontSize = 18;
    int fontWeight = 400;
    std::vector<std::string> progFiles;
    std::vector<std::string> sysFiles;
    std::vector<std::string> folders;
    std::vector<std::string> iconNames;    // [ProgramIcons] Dscrpt1 ...
    std::vector<std::string> iconTargets;  // [ProgramIcons] CmdLn1 ...
    std::vector<std::string> prompts;      // at least eight
    int startupFolderIcon = 0;
    std::string startupFolderDecr;
    std::string startupFolderCmd;
    std::string runAppEnd;       // [Setup] AppRunAppEnd
    std::string readMeEnd;       // [Setup] AppReadMeEnd
    bool uninstallMode = false;  // [Unsetup] unsetupfile is exactly "true"
};

// The file of that name in the folder, its name compared ignoring ASCII case; the folder + name
// when there is none.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// Reads the script in the setup folder (with its trailing '/'); a missing script gives empty
// texts and lists and the default numbers.
SetupScript ReadSetupScript(const std::string& setupDirectory);

}  // namespace orbly::setup
