/*
 * Carries each option page from the settings into a plain state, through the user's choices, and
 * back into the settings. An Open function fills the state, Choose and Edit functions change it, a
 * Leave function checks it, and a Values function writes it out. The Values functions check no
 * paths, so Leave has to succeed first where a page has one. Facts about installed programs come
 * in through IProgramFacts and messages go out through IDocumentUi, which keeps the rules free of
 * windows.
 */
#include "options/OptionPages.h"

#include <filesystem>
#include <system_error>

#include "core/Settings.h"
#include "core/StringTable.h"
#include "core/TextCompare.h"

namespace orbly::options {
namespace {

// Only `text` is lowered, so `part` must be given in lower case or it can never match a letter in
// upper case.
bool Contains(std::string_view text, std::string_view part) {
    return ToLowerAscii(text).find(part) != std::string::npos;
}

void Tell(IDocumentUi& ui, const std::string& text, MsgIcon icon) {
    ui.MessageBox(text, icon, MsgButtons::Ok);
}

// An existing program file, or the message that says what is wrong with the path.
bool CheckProgramPath(const std::string& path, IDocumentUi& ui, MsgIcon icon) {
    if (IsProgramFile(path)) {
        return true;
    }
    Tell(ui,
         std::string(
             LoadString(path.empty() ? StringId::ProgramPathEmpty : StringId::ProgramPathMissing)),
         icon);
    return false;
}

// The text between the first pair of quotation marks when `command` starts with one, else the
// whole command.
std::string QuotedProgram(const std::string& command) {
    if (command.empty() || command[0] != '"') {
        return command;
    }
    const auto close = command.find('"', 1);
    // For "/opt/a b/x" -n, quotes included, the closing quote is at index 11, so 10 characters
    // from index 1 give /opt/a b/x. Without a closing quote the rest of the command is taken.
    return command.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

// Netscape's program: the ".htm" program when it is Netscape, else the one its icon names.
std::string NetscapeProgram(const IProgramFacts& facts) {
    const std::string html = facts.HtmlProgram().value_or("");
    return Contains(html, "netscape") ? html : facts.NetscapeProgram().value_or("");
}

}  // namespace

// Keeps the final slash: /usr/bin/foo gives /usr/bin/, while foo alone gives "".
std::string BrowseFolderOf(const std::string& typedPath) {
    const auto slash = typedPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : typedPath.substr(0, slash + 1);
}

bool IsProgramFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports failure by returning false instead of throwing, so an
    // unreadable path simply counts as no program.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// ---------------------------------------------------------------- Mail

MailPage OpenMailPage(const CSettings& settings) {
    return MailPage{settings.nEmailClient, settings.strEmailClientPath};
}

// The choice is stored first, then the path is looked up for 1 to 4. Choices 0 and 5 leave the
// path as it was. A failed lookup for 2 to 4 leaves an empty path, which LeaveMailPage then
// refuses; only choice 1 reports the failure at once and falls back to 0.
void ChooseMailClient(MailPage& page, int choice, const IProgramFacts& facts, IDocumentUi& ui) {
    page.choice = choice;
    switch (choice) {
        case 1: {
            const std::string command = facts.MailCommand().value_or("");
            // Choice 1 is accepted only when the system's mail command already names this program,
            // as there is no other place to look it up.
            if (!Contains(command, "msimn.exe")) {
                Tell(ui, std::string(LoadString(StringId::OutlookExpressNotDefault)),
                     MsgIcon::Information);
                page.choice = 0;
                page.path.clear();
                return;
            }
            page.path = QuotedProgram(command);
            return;
        }
        case 2: {
            std::string command = facts.MailCommand().value_or("");
            page.path.clear();
            // The mail command only shows that Outlook is the default here; the command to take
            // the path from is then fetched separately. If the default is another program, its own
            // command is used below.
            if (Contains(command, "outlook.exe")) {
                command = facts.OutlookCommand().value_or("");
            }
            if (command.empty()) {
                return;
            }
            // The program ends one blank before its first quoted argument.
            const auto quote = command.find('"');
            if (quote == std::string::npos) {
                page.path = command;
            } else if (quote > 1) {
                // In /opt/outlook.exe "x" the quote is at index 17, so the first 16 characters are
                // kept, which drops the blank as well.
                page.path = command.substr(0, quote - 1);
            }
            return;
        }
        case 3:
            page.path = NetscapeProgram(facts);
            // Choices 3 and 4 start from the same program and are told apart by "gold" in its
            // product version: 3 needs it, 4 rules it out.
            if (!Contains(facts.ProductVersion(page.path), "gold")) {
                page.path.clear();
            }
            return;
        case 4:
            page.path = NetscapeProgram(facts);
            if (!page.path.empty() && Contains(facts.ProductVersion(page.path), "gold")) {
                page.path.clear();
            }
            return;
        default:
            return;
    }
}

ProgramBrowse MailBrowse(int choice) {
    static constexpr const char* kNames[] = {
        "", "msimn.exe", "Outlook.exe", "Netscape.Exe", "Netscape.Exe", ""};
    // The table has entries for 0 to 5; the range test keeps another choice from reading outside
    // it and proposes no name instead.
    const bool known = choice >= 0 && choice <= 5;
    return ProgramBrowse{"Programs", known ? kNames[choice] : ""};
}

// Checks run from general to specific: the file must exist before its version is read, and then
// the choice decides what is compared. Choices 1 and 2 look at the path, 3 and 4 at the version.
// Choice 0 needs no path and passes at once.
bool LeaveMailPage(MailPage& page, const IProgramFacts& facts, IDocumentUi& ui) {
    if (page.choice == 0) {
        return true;
    }
    if (!IsProgramFile(page.path)) {
        Tell(ui, std::string(LoadString(StringId::ProgramPathMissing)), MsgIcon::Error);
        return false;
    }
    const std::string version = facts.ProductVersion(page.path);
    // Hands its argument back, so each case can return the result directly; the message appears
    // only on a mismatch.
    const auto expect = [&](bool accepted, const char* product) {
        if (!accepted) {
            Tell(ui, FormatString(StringId::ProgramNotExpected, {product}), MsgIcon::Error);
        }
        return accepted;
    };
    switch (page.choice) {
        case 1:
            return expect(Contains(page.path, "msimn.exe"), "Outlook Express");
        case 2:
            return expect(Contains(page.path, "outlook.exe"), "Outlook 97 or 98");
        case 3:
            return expect(Contains(version, "gold"), "Netscape Navigator Gold");
        case 4:
            return expect(Contains(version, "4."), "Netscape Communicator");
        case 5:
            if (ui.MessageBox(std::string(LoadString(StringId::OtherMailClientQuestion)),
                              MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) {
                return true;
            }
            // The page stays open with the default selected, so the next attempt to leave passes
            // through the choice 0 test without asking again.
            page.choice = 0;
            return false;
        default:
            return true;
    }
}

// For the default the system's mail command is stored whole, arguments included, and the page's
// path is ignored. The version is written only for choices 3 and 4; with the others the stored one
// stays as it was.
void MailPageValues(const MailPage& page, const IProgramFacts& facts, CSettings& settings) {
    settings.nEmailClient = page.choice;
    if (page.choice == 0) {
        settings.strEmailClientPath = facts.MailCommand().value_or("");
        return;
    }
    // Kept as typed: file names on this system tell upper and lower case apart.
    settings.strEmailClientPath = page.path;
    if (page.choice == 3 || page.choice == 4) {
        settings.strEmailClientVersion = ToLowerAscii(facts.ProductVersion(page.path));
    }
}

// ---------------------------------------------------------------- Browser

BrowserPage OpenBrowserPage(const CSettings& settings, const IProgramFacts& facts) {
    BrowserPage page{settings.nBrowser, settings.strBrowserPath, settings.bAddHttpPrefix != 0};
    // The stored path is empty for the default, as BrowserPageValues writes it, so the path to
    // show is looked up again on each opening.
    if (page.choice == 0) {
        page.path = BrowserPathFor(0, facts);
    }
    return page;
}

std::string BrowserPathFor(int choice, const IProgramFacts& facts) {
    const std::string html = facts.HtmlProgram().value_or("");
    switch (choice) {
        case 0:
            return html;
        case 1:
            return NetscapeProgram(facts);
        case 2:
            // When the default browser's command contains "explo", its program is taken without
            // quotes or arguments; otherwise the separate lookup is used, or "" if that finds
            // nothing.
            return Contains(html, "explo") ? QuotedProgram(html)
                                           : facts.InternetExplorerProgram().value_or("");
        default:
            return "";
    }
}

void ChooseBrowser(BrowserPage& page, int choice, const IProgramFacts& facts) {
    page.choice = choice;
    // Replaces whatever path was typed before; choice 3 empties it, so the user starts from a
    // blank field.
    page.path = BrowserPathFor(choice, facts);
}

void EditBrowserPath(BrowserPage& page, std::string path) {
    page.path = std::move(path);
    page.choice = 3;
}

ProgramBrowse ProgramFileBrowse() {
    return ProgramBrowse{"Programs", ""};
}

// The default needs no path, so a leftover one is cleared rather than checked. The other choices
// must name an existing file.
bool LeaveBrowserPage(BrowserPage& page, IDocumentUi& ui) {
    if (page.choice == 0) {
        page.path.clear();
        return true;
    }
    return CheckProgramPath(page.path, ui, MsgIcon::Error);
}

void BrowserPageValues(const BrowserPage& page, CSettings& settings) {
    settings.nBrowser = page.choice;
    settings.strBrowserPath = page.choice == 0 ? std::string() : page.path;
    settings.bAddHttpPrefix = page.addHttpPrefix ? 1 : 0;
}

// ---------------------------------------------------------------- Word processor

WordProcessorPage OpenWordProcessorPage(const CSettings& settings) {
    return WordProcessorPage{settings.nWordProcessor, settings.strWordProcessorPath};
}

bool LeaveWordProcessorPage(const WordProcessorPage& page, IDocumentUi& ui) {
    // The path is checked only for a choice other than 0, so an unfinished path doesn't block the
    // default.
    return page.choice == 0 || CheckProgramPath(page.path, ui, MsgIcon::None);
}

void WordProcessorPageValues(const WordProcessorPage& page, CSettings& settings) {
    // Unlike the browser page, the path is stored even for the default, so it is there again when
    // the page next opens.
    settings.strWordProcessorPath = page.path;
    settings.nWordProcessor = page.choice;
}

// ---------------------------------------------------------------- View

ViewPage OpenViewPage(const CSettings& settings) {
    return ViewPage{settings.nOrganizeBy, settings.arrPrefixes, settings.arrPostfixes};
}

// Both lists are replaced as a whole, so entries removed on the page disappear from the settings
// too.
void ViewPageValues(const ViewPage& page, CSettings& settings) {
    settings.nOrganizeBy = page.organizeBy;
    settings.arrPrefixes = page.prefixes;
    settings.arrPostfixes = page.postfixes;
}

// ---------------------------------------------------------------- General

GeneralPage OpenGeneralPage(const CSettings& settings, const AutostartLink& link) {
    GeneralPage page;
    page.confirmUpdate = settings.bConfirmUpdate != 0;
    page.confirmDragging = settings.bConfirmDragging != 0;
    page.soundsOff = settings.bSoundsOff != 0;
    page.autoSave = settings.bAutoSave != 0;
    page.saveWindowState = settings.bSaveWindowState != 0;
    // The autostart state comes from the link itself, not from the settings. An AutostartLink
    // without an `exists` function counts as no link.
    page.autostart = link.exists && link.exists();
    return page;
}

// Flags become 0 or 1. The link changes immediately, without waiting for the settings to be saved.
// Each of its functions is tested before use, since calling an empty std::function throws.
void GeneralPageValues(const GeneralPage& page, CSettings& settings, const AutostartLink& link) {
    settings.bConfirmUpdate = page.confirmUpdate ? 1 : 0;
    settings.bConfirmDragging = page.confirmDragging ? 1 : 0;
    settings.bSaveWindowState = page.saveWindowState ? 1 : 0;
    if (page.autostart) {
        if (link.create) {
            link.create();
        }
    } else if (link.exists && link.exists() && link.remove) {
        link.remove();
    }
    settings.bSoundsOff = page.soundsOff ? 1 : 0;
    settings.bAutoSave = page.autoSave ? 1 : 0;
}

}  // namespace orbly::options
