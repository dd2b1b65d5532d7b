/*
 * Makes the choices of start-up and shutdown apart from any window, mostly from the arguments
 * given and the state of the file system. Files that could not be deleted are passed from one run
 * to the next through a list file. The links' paths come from the per-user registry and are used
 * when the autostart link is created. A second start looks for its book argument and offers it to
 * the running program before it would go on by itself.
 */
#include "app/StartupRules.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/StringTable.h"
#include "exchange/TextLines.h"
#include "platform/File.h"
#include "platform/InstanceChannel.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Shortcut.h"
#include "platform/SingleInstance.h"

namespace orbly::app {
namespace {

constexpr const char* kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Returns "" when the value is missing, is not text or is empty, and callers take that as an
// unknown folder. With the folder "/apps" and the title "Orbly 1.2" the result is "/apps/Shortcut
// to Orbly 1.2.lnk".
std::string LinkIn(const std::string& folderValue, const std::string& title) {
    platform::CRegVal value;
    std::string folder;
    if (!platform::CRegistry(platform::RegRoot::CurrentUser)
             .LoadKey(kShellFolders, folderValue, value) ||
        !value.GetValue(folder) || folder.empty()) {
        return "";
    }
    return folder + "/Shortcut to " + title + ".lnk";
}

}  // namespace

namespace {

bool IsOwnRegularFile(const std::string& file, const std::vector<std::string>& ownFolders) {
    // The folder test below compares text only, so "/data/../etc/x" would pass as lying in
    // "/data/". Paths that are relative or climb up are therefore refused first.
    if (file.empty() || file[0] != '/' || file.find("/../") != std::string::npos ||
        file.ends_with("/..")) {
        return false;
    }
    // The trailing slash is required because without it "/data" would also match "/database/x".
    // The longer size rules out the folder itself.
    const bool inside =
        std::any_of(ownFolders.begin(), ownFolders.end(), [&](const std::string& f) {
            return !f.empty() && f.back() == '/' && file.size() > f.size() && file.starts_with(f);
        });
    // A file that is gone is tried (and ends the list); a link or anything else is passed over.
    return inside && (!platform::FileExists(file) || platform::IsRegularFileNoFollow(file)) &&
           !std::filesystem::is_symlink(file);
}

}  // namespace

void DeletePendingFiles(const std::string& listPath, const std::vector<std::string>& ownFolders) {
    std::string list;
    // No readable list means nothing is pending, the usual case after a run that left nothing
    // behind.
    try {
        list = platform::ReadWholeFile(listPath);
    } catch (const platform::FileError&) {
        return;
    }
    exchange::CTextLineReader lines(list);
    std::string file;
    while (lines.ReadLine(file)) {
        // A refused entry does not stop the run; the next lines are still looked at.
        if (!IsOwnRegularFile(file, ownFolders)) {
            continue;
        }
        // The first failed deletion ends the loop, so later entries are not tried, but the list
        // itself is still removed below.
        try {
            platform::RemoveFile(file);
        } catch (const platform::FileError&) {
            break;
        }
    }
    try {
        platform::RemoveFile(listPath);
    } catch (const platform::FileError&) {
    }
}

void WritePendingDeletions(const std::string& listPath, const std::vector<std::string>& files) {
    // Returning here leaves a list that is already on disk as it is.
    if (files.empty()) {
        return;
    }
    std::string list;
    for (const auto& file : files) {
        list += file + '\n';
    }
    try {
        platform::WriteWholeFile(listPath, list);
    } catch (const platform::FileError&) {
        // Nothing to tell at exit: the files stay until a later run lists them again.
    }
}

AppInfo GetAppInfo() {
    AppInfo info;
    // Both link names are built from the title, so it has to be loaded first.
    info.strAppTitle = std::string(LoadString(StringId::AppTitleVersion));
    info.strStartupLink = LinkIn("Startup", info.strAppTitle);
    info.strProgramsLink = LinkIn("Programs", info.strAppTitle);
    return info;
}

std::string SampleBookForUser(const std::string& sample, bool programFolderWritable,
                              const std::string& dataDirectory) {
    // A sample that does not exist is returned too; ChooseBookToOpen tests for existence
    // afterwards.
    if (programFolderWritable || !platform::FileExists(sample)) {
        return sample;
    }
    const std::string copy = dataDirectory + "Sample Address Book.adr";
    std::error_code ec;
    // The copy is made only while there is none, so the user's changes to it survive later starts.
    // The error code keeps copy_file from throwing, and a failure falls back to the program
    // folder's sample.
    if (!platform::FileExists(copy) && (!platform::MakeDirectories(dataDirectory) ||
                                        !std::filesystem::copy_file(sample, copy, ec))) {
        return sample;
    }
    return copy;
}

std::string ChooseBookToOpen(const std::string& commandLineFile, bool firstRun, bool firstInstance,
                             const CSettings& settings, const std::string& programDirectory) {
    // Returned as given: the existence test at the end covers only the other choices.
    if (!commandLineFile.empty()) {
        return commandLineFile;
    }
    std::string chosen;
    if (firstRun) {
        // The sample is used only when no last book is known. A system-wide installation counts as
        // not writable whatever the folder's permissions, which leads to the user's own copy.
        chosen = !settings.strLastFile.empty()
                     ? settings.strLastFile
                     : SampleBookForUser(programDirectory + "Sample Address Book.adr",
                                         !platform::IsSystemWideInstallation() &&
                                             platform::IsWritableDirectory(programDirectory),
                                         platform::DataDirectory());
    } else if (firstInstance) {
        chosen = settings.strLastFile;
    }
    // A later instance on a run that is not the first has chosen nothing by now, and a last book
    // that has since gone is dropped: both start with an empty book.
    return !chosen.empty() && platform::FileExists(chosen) ? chosen : "";
}

void CreateShortcut(const AppInfo& info, IDocumentUi& ui, const std::string& programFile,
                    const std::string& programDirectory) {
    if (info.strStartupLink.empty()) {
        ui.MessageBox(std::string(LoadString(StringId::StartupFolderUnknown)), MsgIcon::Error,
                      MsgButtons::Ok);
        return;
    }
    platform::CShortcut link;
    link.SetDisplayName(kProgramName);
    link.Create(info.strStartupLink, programFile, programDirectory, "", "", kProgramIcon, 0, 0, 5);
    // Success is judged by the link file being there after Create.
    if (!platform::FileExists(link.LinkFile())) {
        ui.MessageBox(std::string(LoadString(StringId::StartupLinkFailed)), MsgIcon::Error,
                      MsgButtons::Ok);
    }
}

// All three conditions must hold to hide. For example, a first instance with no tray ends the
// program, since no icon would be left to bring the window back.
CloseAction DecideClose(bool exiting, bool firstInstance, bool trayAvailable) {
    return !exiting && firstInstance && trayAvailable ? CloseAction::HideToTray
                                                      : CloseAction::EndProgram;
}

std::string BookArgument(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (!arg.empty() && arg[0] != '-') {
            std::error_code error;
            // Made absolute here because a running program may have another working folder.
            // Started in "/home/u/docs", "../a.adr" becomes "/home/u/a.adr"; if the current folder
            // cannot be found, the argument is kept as typed.
            const std::filesystem::path absolute = std::filesystem::absolute(arg, error);
            return error ? arg : absolute.lexically_normal().string();
        }
    }
    return "";
}

bool HandOverToRunningInstance(const std::vector<std::string>& args) {
    const std::string config = platform::ConfigDirectory();
    const std::string socket = platform::InstanceSocketPath(config);
    // Without a socket path there is no way to reach the other program, so this start goes on
    // alone.
    if (socket.empty()) {
        return false;
    }
    const std::string book = BookArgument(args);
    // A program that has just started holds its mark before it listens, and answers once its
    // window is up: it is given a few seconds.
    using Clock = std::chrono::steady_clock;
    // The steady clock keeps the wait right when the system time is changed meanwhile.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(8);
    // Tested anew each round, so the wait ends early when the other program quits. Each attempt is
    // given only the time still left: after 3 seconds that is about 5000 ms, not another 8
    // seconds.
    while (platform::IsInstanceRunning(config)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        if (platform::SendToRunningInstance(socket, book, static_cast<int>(left))) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace orbly::app
