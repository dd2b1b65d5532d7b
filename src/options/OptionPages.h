// The rules of the option pages without their windows: what each choice fills in, what leaving a
// page checks and asks, and what a page writes into the settings. A page's window holds one of
// these states, passes the user's clicks to the functions and shows the state again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DocumentUi.h"
#include "core/ProgramFacts.h"

namespace orbly {
class CSettings;
}

namespace orbly::options {

// What "Browse for Program" offers for a choice: the filter's label and the name proposed.
struct ProgramBrowse {
    std::string label;
    std::string proposedName;  // "" when a choice names no particular program
};
// The folder the browse dialog starts in: that of the typed path, "" when it names none.
std::string BrowseFolderOf(const std::string& typedPath);

// Whether `path` names a program file: an existing regular file (links followed).
bool IsProgramFile(const std::string& path);

// ---------------------------------------------------------------- Mail (nEmailClient)

struct MailPage {
    int choice = 0;  // 0 default ... 5 other
    std::string path;
    bool PathEnabled() const { return choice != 0; }
};
// The page as it opens: the stored choice and path.
MailPage OpenMailPage(const CSettings& settings);
// A click on one of the six choices: finds the client's program where it can.
void ChooseMailClient(MailPage& page, int choice, const IProgramFacts& facts, IDocumentUi& ui);
ProgramBrowse MailBrowse(int choice);
// Leaving the page: false keeps the user on it (after saying why, or after "No" to the question
// of the "Other" choice, which goes back to the default).
bool LeaveMailPage(MailPage& page, const IProgramFacts& facts, IDocumentUi& ui);
void MailPageValues(const MailPage& page, const IProgramFacts& facts, CSettings& settings);

// ---------------------------------------------------------------- Browser (nBrowser)

struct BrowserPage {
    int choice = 0;  // 0 default, 1 Netscape, 2 Internet Explorer, 3 other
    std::string path;
    bool addHttpPrefix = true;
    bool PathEnabled() const { return choice != 0; }
};
BrowserPage OpenBrowserPage(const CSettings& settings, const IProgramFacts& facts);
// The program a choice names: 0 the default browser's, 1 Netscape's, 2 Internet Explorer's,
// 3 none.
std::string BrowserPathFor(int choice, const IProgramFacts& facts);
void ChooseBrowser(BrowserPage& page, int choice, const IProgramFacts& facts);
// The user typed in the path: the choice becomes "Other".
void EditBrowserPath(BrowserPage& page, std::string path);
ProgramBrowse ProgramFileBrowse();
bool LeaveBrowserPage(BrowserPage& page, IDocumentUi& ui);
void BrowserPageValues(const BrowserPage& page, CSettings& settings);

// ---------------------------------------------------------------- Word processor

struct WordProcessorPage {
    int choice = 0;  // 0 default, 1 other
    std::string path;
    bool PathEnabled() const { return choice != 0; }
};
WordProcessorPage OpenWordProcessorPage(const CSettings& settings);
bool LeaveWordProcessorPage(const WordProcessorPage& page, IDocumentUi& ui);
void WordProcessorPageValues(const WordProcessorPage& page, CSettings& settings);

// ---------------------------------------------------------------- View

struct ViewPage {
    int organizeBy = 0;
    std::vector<std::string> prefixes;
    std::vector<std::string> postfixes;
};
ViewPage OpenViewPage(const CSettings& settings);
// The organisation and the page's copies of the two lists.
void ViewPageValues(const ViewPage& page, CSettings& settings);

// ---------------------------------------------------------------- General

// The link that starts the program with the desktop.
struct AutostartLink {
    std::function<bool()> exists;
    std::function<void()> create;
    std::function<void()> remove;
};

struct GeneralPage {
    bool autoSave = false;
    bool autostart = false;
    bool saveWindowState = false;
    bool soundsOff = false;
    bool confirmDragging = false;
    bool confirmUpdate = false;
};
GeneralPage OpenGeneralPage(const CSettings& settings, const AutostartLink& link);
// Writes the flags and creates the autostart link (also over an existing one) or deletes it.
void GeneralPageValues(const GeneralPage& page, CSettings& settings, const AutostartLink& link);

}  // namespace orbly::options
