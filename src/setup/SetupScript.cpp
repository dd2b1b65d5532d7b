/*
 * Loads the product's script into a SetupScript. ReadSetupScript first asks FindFileNoCase for the
 * real name of the file, so "SETUP.INI" or "setup.ini" serves as well as "Setup.ini", and then
 * copies the entries into the struct one by one. Texts, lists and numbers are kept as read, with
 * no check that a folder name or path is usable; only the prompts are filled up afterwards.
 */
#include "setup/SetupScript.h"

#include <dirent.h>

#include <cctype>

#include "platform/IniFile.h"
#include "platform/TextEncoding.h"

namespace orbly::setup {
std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    if (DIR* dir = ::opendir(folder.c_str())) {
        std::string found;
        while (const dirent* entry = ::readdir(dir)) {
            if (text::EqualsAsciiNoCase(entry->d_name, name)) {
                found = entry->d_name;
                // An exact match ends the search, so it wins over names that differ in case.
                // Without one, the last match in readdir's order is kept, and that order is not
                // sorted.
                if (found == name) {
                    break;
                }
            }
        }
        ::closedir(dir);
        if (!found.empty()) {
            return folder + found;
        }
    }
    // The asked name comes back even when nothing matched, so the caller gets a path either way.
    // Both returns join by plain concatenation, hence the folder's trailing '/'.
    return folder + name;
}

SetupScript ReadSetupScript(const std::string& setupDirectory) {
    const platform::CIniFile ini(FindFileNoCase(setupDirectory, "Setup.ini"));
    SetupScript script;
    script.defaultFolder = ini.GetString("Folders", "DefaultFlder");
    script.defaultDestination = ini.GetString("Folders", "DefaultDstn");
    script.appName = ini.GetString("Setup", "AppName");
    script.appWinTitle = ini.GetString("Setup", "AppWinTitle");
    script.fontName = ini.GetString("Prompts", "FontName");
    script.registryEntry = ini.GetString("Setup", "RegistryEntry");
    script.oldRegistryEntry = ini.GetString("OldSetup", "OldRegistryEntry");
    script.fontSize = ini.GetInt("Prompts", "FontSize", 18);
    script.fontWeight = ini.GetInt("Prompts", "FontWeight", 400);
    script.progFiles = ini.GetList("ProgFiles", "ProgFilesCount", "File");
    script.sysFiles = ini.GetList("SysFiles", "SysFilesCount", "File");
    script.folders = ini.GetList("Folders", "FoldersCount", "Folder");
    script.iconNames = ini.GetList("ProgramIcons", "IconsCount", "Dscrpt");
    script.iconTargets = ini.GetList("ProgramIcons", "IconsCount", "CmdLn");
    script.prompts = ini.GetList("Prompts", "PromptCount", "Prompt");
    // A script with three prompts gets five credit lines, one with ten keeps all ten.
    while (script.prompts.size() < 8) {
        script.prompts.push_back(std::string(" ") + kMakerLocation);
    }
    script.startupFolderIcon = ini.GetInt("ProgramIcons", "StartupFolderIcon", 0);
    script.startupFolderDecr = ini.GetString("ProgramIcons", "StartupFolderDecr");
    script.startupFolderCmd = ini.GetString("ProgramIcons", "StartupFolderCmd");
    script.runAppEnd = ini.GetString("Setup", "AppRunAppEnd");
    script.readMeEnd = ini.GetString("Setup", "AppReadMeEnd");
    script.uninstallMode = ini.GetString("Unsetup", "unsetupfile") == "true";
    return script;
}

}  // namespace orbly::setup
