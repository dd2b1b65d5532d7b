#include "setup/Installer.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/ProgramIdentity.h"
#include "platform/Shortcut.h"
#include "platform/SingleInstance.h"
#include "platform/TextEncoding.h"
#include "platform/VersionInfo.h"
#include "setup/InstallFolder.h"
#include "setup/InstalledFiles.h"
#include "setup/SetupPaths.h"
#include "setup/SetupTexts.h"

namespace orbly::setup {
namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
    return text::EqualsAsciiNoCase(a, b);
}

void Tell(ISetupUi& ui, const std::string& text, Icon icon = Icon::None) {
    ui.Message(text, icon, Buttons::Ok);
}

bool AskYes(ISetupUi& ui, const std::string& text, Icon icon = Icon::None) {
    return ui.Message(text, icon, Buttons::YesNo) == Answer::Yes;
}

// The program's own groups of its settings store.
std::vector<std::string> OwnGroups(const platform::CProfile& profile) {
    std::vector<std::string> groups;
    for (const std::string& group : profile.TopKeys()) {
        if (!SameNoCase(group, "Software")) {
            groups.push_back(group);
        }
    }
    return groups;
}

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

// A menu entry: a program runs itself, shown with the program's icon in its categories; a
// document opens with the desktop's application.
bool CreateMenuEntry(const std::string& linkPath, const std::string& target,
                     const std::string& workingDirectory) {
    platform::CShortcut link;
    if (IsExecutableFile(target)) {
        const std::string iconFile = workingDirectory + platform::kProgramIconFile;
        link.SetCategories(platform::kProgramCategories);
        return link.Create(
            linkPath, target, workingDirectory, "", "",
            platform::IsRegularFileNoFollow(iconFile) ? iconFile : platform::kProgramIcon, 0, 0, 5);
    }
    // The arguments of a link are written as they are, with only '%' doubled: the quoted path
    // is handed over with its own doubling undone.
    std::string argument = platform::CShortcut::QuoteExecArgument(target);
    for (auto at = argument.find("%%"); at != std::string::npos; at = argument.find("%%", at + 1)) {
        argument.erase(at, 1);
    }
    return link.Create(linkPath, "xdg-open", workingDirectory, "", argument, "", 0, 0, 5);
}

std::string MenuEntryFile(const std::string& programFolder, const std::string& name) {
    return platform::CShortcut::DesktopFileName(programFolder + "/" + name + ".lnk");
}

std::string UninstallEntryName(const SetupScript& script) {
    return "Uninstall " + script.appName;
}

// Deletes a link of the applications folder; false only when it could not be deleted.
bool DeleteProgramsLink(const SetupFolders& folders, const std::string& name) {
    return RemoveInside(folders.programsDirectory,
                        platform::CShortcut::DesktopFileName(folders.programsDirectory + name));
}

// File versions "a,b,c,d" compared as numbers; nothing to compare when either has none.
int CompareVersions(const std::string& a, const std::string& b) {
    const auto numbers = [](const std::string& text) {
        std::vector<unsigned long> parts;
        std::size_t start = 0;
        while (start <= text.size()) {
            const auto comma = text.find(',', start);
            parts.push_back(std::strtoul(text.substr(start, comma - start).c_str(), nullptr, 10));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        return parts;
    };
    if (a.empty() || b.empty()) {
        return 0;
    }
    const auto x = numbers(a);
    const auto y = numbers(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The user's books and their folders: never removed, whatever the script lists.
bool IsUsersBook(const std::string& file) {
    const std::string lower = LowerAscii(file);
    return lower.ends_with(".adr") || lower.ends_with(".dir");
}

// What the program writes beside itself while it runs: the advertisement update's list, the
// names it has judged and the file it installs in place of the shipped one; the files to
// delete at the next start. They go with the program, changed or not.
bool IsMadeByTheProgram(const std::string& file) {
    const std::string lower = LowerAscii(file);
    return lower == "obads.vad" || lower == "obads.lst" || lower == "obads.got" ||
           lower == "del.txt";
}

// A book's lock file (".NAME.lock") or a copy the setup program left half written: with the
// program closed, nobody holds them.
bool IsLeftOver(const std::string& name) {
    return (name.starts_with('.') && name.ends_with(".lock")) || name.starts_with(".setup-");
}

// Removes `name` from `folder` when it is a regular file or a link; a missing one is fine.
bool RemoveFrom(const std::string& folder, const std::string& name) {
    return RemoveInside(folder, folder + name);
}

}  // namespace

SetupFolders SetupFolders::ForUser(const std::string& selfExe) {
    SetupFolders folders;
    folders.selfExe = selfExe;
    folders.setupDirectory = selfExe.substr(0, selfExe.find_last_of('/') + 1);
    folders.windowsDirectory = platform::ConfigDirectory();
    folders.systemDirectory = WithSlash(platform::SystemDirectory());
    folders.programsDirectory = platform::ProgramsDirectory();
    folders.startupDirectory = platform::AutostartDirectory();
    folders.profilePath = platform::CProfile().FilePath();
    return folders;
}

SetupMode StartSetup(const SetupFolders& folders, SetupScript& script, CInstallLog& log) {
    script = ReadSetupScript(folders.setupDirectory);
    log.strAppName = script.appName;
    log.strLogPath = FindFileNoCase(folders.setupDirectory, "setup.ins");
    log.Read();
    if (log.bInstalled) {
        return SetupMode::Uninstall;
    }
    return script.uninstallMode ? SetupMode::End : SetupMode::Install;
}

bool RegistryKeyExists(const std::string& profilePath, const std::string& key) {
    const platform::CProfile profile(profilePath);
    if (SameNoCase(key, kOwnRegistryKey)) {
        return !OwnGroups(profile).empty();
    }
    return profile.HasKey(key);
}

bool DeleteRegistryKey(const std::string& profilePath, const std::string& key) {
    platform::CProfile profile(profilePath);
    if (!SameNoCase(key, kOwnRegistryKey)) {
        return profile.DeleteKey(key);
    }
    bool ok = true;
    for (const std::string& group : OwnGroups(profile)) {
        ok = profile.DeleteKey(group) && ok;
    }
    return ok;
}

bool CheckOlderInstallation(const SetupScript& script, const SetupFolders& folders, ISetupUi& ui) {
    if (script.oldRegistryEntry.empty() ||
        !RegistryKeyExists(folders.profilePath, script.oldRegistryEntry)) {
        return true;
    }
    if (!AskYes(ui, std::string(Text(SetupText::OlderInstallation)), Icon::Question)) {
        return false;
    }
    if (!AskYes(ui, std::string(Text(SetupText::UninstallOlder)))) {
        return true;
    }
    // The older uninstaller runs to its end before the wizard goes on.
    const std::string uninstaller = folders.UninstallFolder() + "OBInstall";
    if (!IsExecutableFile(uninstaller) || !platform::RunAndCapture({uninstaller})) {
        Tell(ui, std::string(Text(SetupText::CannotUninstallOlder)));
        return true;
    }
    DeleteProgramsLink(folders, "Shortcut to Orbly 1.1.lnk");
    return true;
}

unsigned VerInstallFile(bool force, const std::string& name, const std::string& sourceFolder,
                        const std::string& targetFolder) {
    const std::string source = sourceFolder + name;
    const std::string target = targetFolder + name;
    if (!platform::IsRegularFileNoFollow(source)) {
        return vif::kCannotReadSrc;
    }
    if (!force && platform::FileExists(target) &&
        CompareVersions(platform::CVersionInfo(source).FileVersion(),
                        platform::CVersionInfo(target).FileVersion()) < 0) {
        return vif::kSrcOld | vif::kMismatch;
    }
    return CopyFileKeepingMode(source, target) ? 0 : vif::kCannotCreate;
}

bool DecideSystemFile(unsigned result, const std::string& name, ISetupUi& ui,
                      const std::function<void()>& force) {
    const auto forceUnless = [&](SetupText question) {
        if (!AskYes(ui, SetupFormat(question, {name}))) {
            force();
        }
        return true;
    };
    if ((result & vif::kSrcOld) != 0) {
        return forceUnless(SetupText::NewerVersionInstalled);
    }
    if ((result & (vif::kDiffLang | vif::kDiffCodePage | vif::kDiffType)) != 0) {
        return forceUnless(SetupText::DifferentLanguage);
    }
    if ((result & (vif::kFileInUse | vif::kCannotDelete)) != 0) {
        return forceUnless(SetupText::FileInUse);
    }
    if ((result & (vif::kOutOfSpace | vif::kCannotCreate)) != 0) {
        Tell(ui, std::string(Text(SetupText::NoSpaceForTemporary)));
        return false;
    }
    if ((result & (vif::kAccessViolation | vif::kSharingViolation | vif::kOutOfMemory |
                   vif::kCannotReadSrc | vif::kCannotReadDst | vif::kBuffTooSmall)) != 0) {
        Tell(ui, std::string(Text(SetupText::SystemError)), Icon::Error);
        return false;
    }
    if ((result & vif::kMismatch) != 0) {
        force();
    }
    return true;
}

bool Install(const SetupScript& script, CInstallLog& log, const SetupFolders& folders,
             const std::string& destination, const std::string& programFolder, ISetupUi& ui) {
    std::optional<CInstallFolder> target;
    if (IsAcceptableDestination(destination) &&
        IsInside(folders.programsDirectory, programFolder)) {
        target = CInstallFolder::Open(destination, true);
    }
    if (!target) {
        Tell(ui, SetupFormat(SetupText::DestinationRefused, {destination}), Icon::Error);
        return false;
    }
    platform::MakeDirectories(programFolder);
    for (const std::string& entry : script.folders) {
        if (const auto folder = RelativePath(entry)) {
            target->MakeFolder(*folder);
        }
    }

    // Program files, each written through the open destination; the user's sample address book
    // is never written over. What was written is recorded for the uninstaller.
    InstalledFiles written;
    std::string failed;
    for (const std::string& entry : script.progFiles) {
        const auto file = RelativePath(entry);
        if (!file) {
            failed += entry + "\n";
            continue;
        }
        if (entry.find("Sample Address Book") != std::string::npos && target->Sum(*file)) {
            continue;
        }
        if (const auto sum = target->CopyIn(folders.setupDirectory + *file, *file)) {
            written[*file] = *sum;
        } else {
            failed += *file + "\n";
        }
    }
    if (!failed.empty()) {
        Tell(ui, SetupFormat(SetupText::CopyFailed, {failed}), Icon::Error);
    }

    // System files, with a backup of any different one they replace.
    bool backedUp = false;
    for (const std::string& entry : script.sysFiles) {
        const auto file = RelativePath(entry);
        if (!file) {
            continue;
        }
        const std::string installed = folders.systemDirectory + *file;
        if (!platform::FileExists(installed)) {
            CopyFileKeepingMode(folders.setupDirectory + *file, installed);
            continue;
        }
        std::error_code ec;
        if (std::filesystem::file_size(installed, ec) !=
            std::filesystem::file_size(folders.setupDirectory + *file, ec)) {
            backedUp = target->CopyIn(installed, "SysFilesBackup/" + *file) || backedUp;
        }
        const unsigned result =
            VerInstallFile(false, *file, folders.setupDirectory, folders.systemDirectory);
        const bool goOn = DecideSystemFile(result, *file, ui, [&] {
            VerInstallFile(true, *file, folders.setupDirectory, folders.systemDirectory);
        });
        if (!goOn && !AskYes(ui, std::string(Text(SetupText::ContinueInstallation)))) {
            return false;
        }
    }
    if (backedUp) {
        Tell(ui, SetupFormat(SetupText::SystemFilesBackedUp, {destination + "SysFilesBackup/"}));
    }

    // Menu entries.
    if (script.iconNames.size() != script.iconTargets.size()) {
        Tell(ui, std::string(Text(SetupText::IconsMismatch)), Icon::Error);
    } else {
        for (std::size_t i = 0; i < script.iconNames.size(); ++i) {
            const std::string& name = script.iconNames[i];
            const auto file = RelativePath(script.iconTargets[i]);
            if (!IsPlainName(name) || !file ||
                !CreateMenuEntry(MenuEntryFile(programFolder, name), destination + *file,
                                 destination)) {
                Tell(ui, SetupFormat(SetupText::IconFailed, {name, script.iconTargets[i]}),
                     Icon::Error);
            }
        }
    }

    // The copy that uninstalls, with its script marked, the list of what was written and the
    // log beside it.
    const std::string uninstallFolder = folders.UninstallFolder();
    platform::MakeDirectories(uninstallFolder);
    CopyFileKeepingMode(folders.selfExe, uninstallFolder + "OBInstall");
    CopyFileKeepingMode(FindFileNoCase(folders.setupDirectory, "Setup.ini"),
                        uninstallFolder + "Setup.ini");
    platform::WriteIniString(uninstallFolder + "Setup.ini", "Unsetup", "unsetupfile", "true");
    WriteInstalledFiles(uninstallFolder + kInstalledFilesName, written);
    log.strLogPath = uninstallFolder + "Setup.ins";
    log.strStartupLinkName = script.startupFolderDecr;

    if (!IsPlainName(UninstallEntryName(script)) ||
        !CreateMenuEntry(MenuEntryFile(programFolder, UninstallEntryName(script)),
                         uninstallFolder + "OBInstall", uninstallFolder)) {
        Tell(ui, std::string(Text(SetupText::UninstallLinkFailed)), Icon::Error);
    }
    return true;
}

namespace {

// Every folder that holds a program file, and the script's data folders: removed deepest first
// when they are empty.
std::set<std::string> FoldersOf(const SetupScript& script) {
    std::set<std::string> folderSet;
    for (const std::string& entry : script.progFiles) {
        const auto file = RelativePath(entry);
        for (auto slash = file ? file->find_last_of('/') : std::string::npos;
             slash != std::string::npos && slash > 0; slash = file->find_last_of('/', slash - 1)) {
            folderSet.insert(file->substr(0, slash));
        }
    }
    for (const std::string& entry : script.folders) {
        if (const auto folder = RelativePath(entry)) {
            folderSet.insert(*folder);
        }
    }
    return folderSet;
}

// The installation's files in the destination: each removed while it is still the file the
// installer wrote; one the user changed is kept and named in the report.
void RemoveProgramFiles(const SetupScript& script, const CInstallFolder& target,
                        const std::optional<InstalledFiles>& written, UninstallReport& report) {
    for (const std::string& entry : script.progFiles) {
        const auto file = RelativePath(entry);
        if (!file || IsUsersBook(*file)) {
            continue;
        }
        if (written && !IsMadeByTheProgram(*file)) {
            const auto record = written->find(*file);
            if (record == written->end()) {
                continue;  // not written by this installation
            }
            const auto now = target.Sum(*file);
            if (now && *now != record->second) {
                report.kept.push_back(*file);
                continue;
            }
        }
        if (!target.Remove(*file)) {
            report.complete = false;
        }
    }
    for (const std::string& name : target.FilesIn("")) {
        if (IsMadeByTheProgram(name) || IsLeftOver(name)) {
            target.Remove(name);
        }
    }
    const std::set<std::string> folderSet = FoldersOf(script);
    for (auto it = folderSet.rbegin(); it != folderSet.rend(); ++it) {
        for (const std::string& name : target.FilesIn(*it)) {
            if (name.starts_with(".setup-")) {
                target.Remove(*it + "/" + name);
            }
        }
        target.RemoveEmptyFolder(*it);
    }
}

// What the program made of its own outside the destination: its options, its settings when
// nothing else is left in them, a mark a crashed run left, the files it deletes at its next start.
void RemoveProgramSettings(const SetupFolders& folders) {
    const std::string config = folders.windowsDirectory;
    for (const char* name : {"ob.opt", "del.txt"}) {
        RemoveFrom(config, name);
    }
    if (!platform::IsInstanceRunning(config)) {
        RemoveFrom(config, platform::kInstanceGuardName);
    }
    if (platform::FileExists(folders.profilePath) &&
        platform::CProfile(folders.profilePath).TopKeys().empty()) {
        const auto slash = folders.profilePath.find_last_of('/');
        RemoveInside(folders.profilePath.substr(0, slash + 1), folders.profilePath);
    }
}

}  // namespace

UninstallReport Uninstall(const SetupScript& script, CInstallLog& log, const SetupFolders& folders,
                          ISetupUi& ui) {
    UninstallReport report;
    const std::string destination = log.strDestination;
    if (destination.empty() || !IsAcceptableDestination(destination)) {
        Tell(ui, std::string(Text(SetupText::NoInstallPath)));
        report.complete = false;
        return report;
    }
    const std::string logFolder = log.strLogPath.substr(0, log.strLogPath.find_last_of('/') + 1);
    if (const auto target = CInstallFolder::Open(destination, false)) {
        RemoveProgramFiles(script, *target, ReadInstalledFiles(logFolder + kInstalledFilesName),
                           report);
    } else if (platform::FileExists(destination)) {
        report.complete = false;  // there, but not a folder of its own to remove from
    }
    if (platform::FileExists(log.strLogPath) &&
        !RemoveInside(folders.UninstallFolder(), log.strLogPath)) {
        report.complete = false;
    }
    RemoveInside(folders.UninstallFolder(), logFolder + kInstalledFilesName);
    RemoveEmptyFolder(destination);

    // The menu entries the installation made; other programs' entries stay.
    const std::string programFolder = log.strProgramFolder;
    if (IsInside(folders.programsDirectory, programFolder)) {
        std::vector<std::string> names = script.iconNames;
        names.push_back(UninstallEntryName(script));
        for (const std::string& name : names) {
            if (IsPlainName(name) &&
                !RemoveInside(programFolder, MenuEntryFile(programFolder, name))) {
                report.complete = false;
            }
        }
        RemoveEmptyFolder(programFolder);
    }

    if (!log.strRegistryEntry.empty() &&
        RegistryKeyExists(folders.profilePath, log.strRegistryEntry) &&
        !DeleteRegistryKey(folders.profilePath, log.strRegistryEntry)) {
        report.complete = false;
    }
    if (IsPlainName(log.strStartupLinkName)) {
        RemoveInside(folders.startupDirectory,
                     platform::CShortcut::DesktopFileName(folders.startupDirectory +
                                                          log.strStartupLinkName + ".lnk"));
    }
    // The program's own menu entry, made when no other started it.
    DeleteProgramsLink(folders, "Shortcut to Orbly 1.2.lnk");
    RemoveProgramSettings(folders);

    // Last, the uninstall copy itself (a running program's file can go on Linux), its script,
    // and the folders left empty.
    const std::string copy = folders.UninstallFolder();
    for (const char* name : {"OBInstall", "Setup.ini"}) {
        RemoveFrom(copy, name);
    }
    RemoveEmptyFolder(copy);
    RemoveEmptyFolder(folders.systemDirectory);
    RemoveEmptyFolder(folders.windowsDirectory);
    return report;
}

bool RunUninstallDialogue(const SetupScript& script, CInstallLog& log, const SetupFolders& folders,
                          ISetupUi& ui) {
    const std::string name = log.strAppName;
    if (ui.Message(SetupFormat(SetupText::ReallyUninstall, {name}), Icon::Question,
                   Buttons::OkCancel) != Answer::Ok) {
        return false;
    }
    // A running Orbly would write its settings and links again when it quits: it is closed
    // first.
    while (platform::IsInstanceRunning(folders.windowsDirectory)) {
        if (ui.Message(SetupFormat(SetupText::QuitFirst, {name}), Icon::Information,
                       Buttons::RetryCancel) != Answer::Retry) {
            Tell(ui, SetupFormat(SetupText::UninstallCancelled, {name}));
            return false;
        }
    }
    const UninstallReport report = Uninstall(script, log, folders, ui);
    if (!report.complete) {
        Tell(ui, SetupFormat(SetupText::UninstallFailed, {name}), Icon::Error);
    } else if (!report.kept.empty()) {
        std::string kept;
        for (const std::string& file : report.kept) {
            kept += log.strDestination + file + "\n";
        }
        Tell(ui, SetupFormat(SetupText::UninstalledKeeping, {name, kept}));
    } else {
        Tell(ui, SetupFormat(SetupText::Uninstalled, {name}));
    }
    return report.complete;
}

}  // namespace orbly::setup
