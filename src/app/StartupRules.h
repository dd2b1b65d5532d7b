// The decisions of start-up and shutdown that need no window: files left to delete, where the
// program's links go, which address book to open, the autostart link, and whether closing the
// main window hides it or ends the program.
#pragma once

#include <string>
#include <vector>

#include "core/DocumentUi.h"
#include "core/Settings.h"
#include "platform/ProgramIdentity.h"

namespace orbly::app {

// Deletes the files listed in "del.txt" (one per line) until one cannot be deleted, then
// deletes "del.txt" itself. Only regular files inside `ownFolders` (each with a trailing '/')
// are deleted: an entry elsewhere, one that climbs out with "..", and anything that is not a
// regular file (a symbolic link is never followed) is passed over.
void DeletePendingFiles(const std::string& listPath, const std::vector<std::string>& ownFolders);
// Writes the list for the next start; nothing when the list is empty or cannot be written.
void WritePendingDeletions(const std::string& listPath, const std::vector<std::string>& files);

struct AppInfo {
    std::string strAppTitle;      // "Orbly 1.2"
    std::string strStartupLink;   // autostart folder + "/Shortcut to " + title + ".lnk", or ""
    std::string strProgramsLink;  // the same in the applications folder, or ""
};
AppInfo GetAppInfo();

// The sample book as the user opens it: from the program folder when the user may write there,
// else from a copy in the user's data folder, made the first time, so that the book the user
// changes can be saved. The program folder's sample when no copy can be made.
std::string SampleBookForUser(const std::string& sample, bool programFolderWritable,
                              const std::string& dataDirectory);

// The name and the theme icon the program's links show, as its menu entry does.
using platform::kProgramIcon;
using platform::kProgramName;

// The book start-up opens, or "" for a new empty book. A file named on the command line wins;
// a first run takes the last book or the sample book; a first instance reopens the last book.
// Only files that exist are chosen.
std::string ChooseBookToOpen(const std::string& commandLineFile, bool firstRun, bool firstInstance,
                             const CSettings& settings, const std::string& programDirectory);

// The book named on the command line (the first argument that is not an option), made absolute
// against the folder the program was started in; "" when none is named.
std::string BookArgument(const std::vector<std::string>& args);

// A later start while the program runs for the same configuration folder: hands the book it was
// given (or nothing, to bring the window forward) to the running program, waiting a few seconds
// for one that is still starting. True when the running program took it: this start ends.
bool HandOverToRunningInstance(const std::vector<std::string>& args);

// The autostart link to the running program; reports a missing folder or a failed write.
void CreateShortcut(const AppInfo& info, IDocumentUi& ui, const std::string& programFile,
                    const std::string& programDirectory);

// Closing the window: the first instance hides to its tray icon unless the user asked to exit;
// without a notification area to show the icon in, closing ends the program.
enum class CloseAction { HideToTray, EndProgram };
CloseAction DecideClose(bool exiting, bool firstInstance, bool trayAvailable);

}  // namespace orbly::app
