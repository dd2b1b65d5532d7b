/*
 * Checks the logic behind the option pages without windows. A page is a plain value: a Choose
 * function fills in its path from facts about the installed programs, a Leave function decides
 * whether the page may be left and tells the user why not, and a Values function copies it into
 * the settings. A table stands in for the machine's programs and a scripted ui for the user,
 * except in the last test, which reads the facts from a prepared desktop environment. The
 * fixture's facts, ui and settings are shared by the cases of a test, so loops clear the shown
 * messages first.
 */
#include <gtest/gtest.h>

#include <map>

#include "options/ConfigSheets.h"
#include "options/OptionPages.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "support/RecordingHandler.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::options {
namespace {

// The programs a machine has, as a table.
struct TableFacts final : IProgramFacts {
    // An empty optional means that the machine has no such program or command registered.
    std::optional<std::string> mail, outlook, html, netscape, explorer;
    std::map<std::string, std::string> versions;

    std::optional<std::string> MailCommand() const override { return mail; }
    std::optional<std::string> OutlookCommand() const override { return outlook; }
    std::optional<std::string> HtmlProgram() const override { return html; }
    std::optional<std::string> NetscapeProgram() const override { return netscape; }
    std::optional<std::string> InternetExplorerProgram() const override { return explorer; }
    std::string ProductVersion(const std::string& path) const override {
        const auto found = versions.find(path);
        // A path without an entry has the version "", which therefore never counts as a Gold
        // version.
        return found == versions.end() ? "" : found->second;
    }
};

class OptionPages : public testing::Test {
protected:
    // `dir` is declared above `settings`, so the folder exists by the time the path of the
    // settings file is made.
    OptionPages() : settings(dir.File("ob.opt")) {}
    // An existing program file.
    std::string Program(const std::string& name) {
        // The Leave functions look at the disk, so the tests need a real file; its version comes
        // from the facts, not from its content.
        const std::string path = dir.File(name);
        test::WriteFile(path, "#!/bin/sh\n");
        return path;
    }

    test::TempDir dir;
    CSettings settings;
    TableFacts facts;
    test::ScriptedUi ui;
};

TEST_F(OptionPages, MailChoicesFindTheClientsProgram) {
    // In this registered form the program is quoted because its path has blanks; the argument
    // follows after the closing quote.
    const std::string outlookExpress =
        R"("C:\Program Files\Outlook Express\msimn.exe" /mailurl:%1)";
    struct Case {
        const char* what;
        int choice;
        std::optional<std::string> mail, outlook, html, netscape;
        std::map<std::string, std::string> versions;
        // Differs from `choice` only where Outlook Express is refused and the page falls back to
        // 0, the default client.
        int choiceAfter;
        std::string path;
        bool told;  // the information box that Outlook Express must be the default
    };
    // The choices are 1 Outlook Express, 2 Outlook, 3 Netscape 3 and 4 Netscape 4. For Outlook the
    // command is cut before the blank in front of its first quote: in C:\Office\Outlook.exe "%1"
    // the quote is at index 22, so the first 21 characters remain. A command without a quote is
    // kept whole, and one that starts with a quote has nothing before it, so the path is empty.
    // Netscape 3 needs "Gold" in the version, Netscape 4 must not have it, and case is ignored.
    const Case cases[] = {
        {"Outlook Express while another program handles mail",
         1,
         R"("/usr/bin/thunderbird" "%1")",
         {},
         {},
         {},
         {},
         0,
         "",
         true},
        {"Outlook Express with nothing registered", 1, {}, {}, {}, {}, {}, 0, "", true},
        {"Outlook Express quoted: the program between the quotes",
         1,
         outlookExpress,
         {},
         {},
         {},
         {},
         1,
         R"(C:\Program Files\Outlook Express\msimn.exe)",
         false},
        {"Outlook Express unquoted with an argument: the whole command",
         1,
         R"(C:\PROGRA~1\OUTLOO~1\MSIMN.EXE /mailurl:%1)",
         {},
         {},
         {},
         {},
         1,
         R"(C:\PROGRA~1\OUTLOO~1\MSIMN.EXE /mailurl:%1)",
         false},
        {"Outlook: its own command, cut one blank before the first quote",
         2,
         R"(C:\Office\OUTLOOK.EXE /c ipm.note)",
         R"(C:\Office\Outlook.exe "%1")",
         {},
         {},
         {},
         2,
         R"(C:\Office\Outlook.exe)",
         false},
        {"Outlook: another mail program's command, unquoted",
         2,
         "/usr/bin/mutt",
         {},
         {},
         {},
         {},
         2,
         "/usr/bin/mutt",
         false},
        {"Outlook: a command starting with a quote gives no path",
         2,
         R"("/usr/bin/x" "%1")",
         {},
         {},
         {},
         {},
         2,
         "",
         false},
        {"Netscape 3 from the .htm program, a Gold version",
         3,
         {},
         {},
         R"(C:\Nav\Netscape.exe)",
         {},
         {{R"(C:\Nav\Netscape.exe)", "3.01 Gold"}},
         3,
         R"(C:\Nav\Netscape.exe)",
         false},
        {"Netscape 3 from its icon, not Gold: no path",
         3,
         {},
         {},
         "/usr/bin/firefox",
         R"(C:\Nav\Netscape.exe)",
         {{R"(C:\Nav\Netscape.exe)", "3.01"}},
         3,
         "",
         false},
        {"Netscape 4 when the .htm program is Navigator Gold: no path",
         4,
         {},
         {},
         R"(C:\Nav\Netscape.exe)",
         {},
         {{R"(C:\Nav\Netscape.exe)", "3.04 GOLD"}},
         4,
         "",
         false},
        {"Netscape 4 from the .htm program",
         4,
         {},
         {},
         R"(C:\Comm\Program\netscape.exe)",
         {},
         {{R"(C:\Comm\Program\netscape.exe)", "4.05"}},
         4,
         R"(C:\Comm\Program\netscape.exe)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All facts a case can set are assigned, empty ones too, so nothing is left over from the
        // case before.
        facts.mail = c.mail;
        facts.outlook = c.outlook;
        facts.html = c.html;
        facts.netscape = c.netscape;
        facts.versions = c.versions;
        ui.shown.clear();
        // A path is there beforehand, so the cases that expect "" prove that choosing a client
        // clears it and does not just leave it alone.
        MailPage page{0, "typed before"};
        ChooseMailClient(page, c.choice, facts, ui);
        EXPECT_EQ(page.choice, c.choiceAfter);
        EXPECT_EQ(page.path, c.path);
        // The path field depends on the choice alone: Outlook with no path found is still enabled,
        // so that the user can type one.
        EXPECT_EQ(page.PathEnabled(), c.choiceAfter != 0);
        // An ASSERT, because the lines below index the first message.
        ASSERT_EQ(ui.shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(ui.shown[0].icon, MsgIcon::Information);
            EXPECT_EQ(ui.shown[0].text, LoadString(StringId::OutlookExpressNotDefault));
        }
    }
}

TEST_F(OptionPages, LeavingTheMailPageChecksTheProgram) {
    // The names matter as well as the files: the Outlook Express check goes by the file name, here
    // in upper case.
    const std::string netscape = Program("netscape");
    const std::string msimn = Program("MSIMN.EXE");
    // Only this file has a version. MSIMN.EXE gets "", which is why it fails as Netscape 3
    // although it exists.
    facts.versions = {{netscape, "3.04 Gold"}};
    // An empty path, a path to nothing and a folder all lead to this one message; the browser page
    // further down tells empty and missing apart.
    const std::string missing(LoadString(StringId::ProgramPathMissing));
    struct Case {
        int choice;
        std::string path;
        std::string message;  // "" when the page may be left
    };
    // The same Gold file is refused for choice 4 and accepted for choice 3, so the version decides
    // and not the name.
    const Case cases[] = {
        {0, "", ""},
        {4, "", missing},  // Netscape 4 after the Gold program left no path
        {4, dir.File("nowhere"), missing},
        {4, dir.Path(), missing},  // a folder is no program
        {4, netscape, "Specified file is not Netscape Communicator Executable module"},
        {3, netscape, ""},
        {3, msimn, "Specified file is not Netscape Navigator Gold Executable module"},
        {1, msimn, ""},  // the name checked ignoring case
        {1, netscape, "Specified file is not Outlook Express Executable module"},
        {2, netscape, "Specified file is not Outlook 97 or 98 Executable module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + " " + c.path);
        ui.shown.clear();
        MailPage page{c.choice, c.path};
        // True means that the page may be left, which must go together with no message at all.
        EXPECT_EQ(LeaveMailPage(page, facts, ui), c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(ui.shown.empty());
        } else {
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0].text, c.message);
            EXPECT_EQ(ui.shown[0].icon, MsgIcon::Error);
        }
        // A refused program does not change the choice; the user stays on the page with what was
        // picked.
        EXPECT_EQ(page.choice, c.choice);
    }
}

TEST_F(OptionPages, TheOtherMailClientIsAskedAboutAndNoGoesBackToTheDefault) {
    // The file exists, so the question is the only box the page can raise here.
    const std::string program = Program("Mailer");
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        ui.shown.clear();
        // Queued before leaving, since the question is asked inside the call.
        ui.answers = {answer};
        MailPage page{5, program};
        // No both keeps the user on the page and sets the choice back to 0, which in turn disables
        // the path field.
        EXPECT_EQ(LeaveMailPage(page, facts, ui), answer == MsgResult::Yes);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(page.choice, answer == MsgResult::Yes ? 5 : 0);
        EXPECT_EQ(page.PathEnabled(), answer == MsgResult::Yes);
    }
}

TEST_F(OptionPages, TheMailPageStoresTheRegisteredCommandOrThePathAsTyped) {
    // A command with an argument between program and placeholder, to show that the default client
    // stores it whole and not just the program.
    facts.mail = R"("/usr/bin/thunderbird" -compose "%1")";
    const std::string program = Program("Netscape");
    facts.versions = {{program, "4.05 [EN]"}};

    // An old value that differs from everything below, so each store has to replace it.
    settings.strEmailClientPath = "/old";
    // For choice 0 the page's own path is not used; the registered command takes its place.
    MailPageValues(MailPage{0, "/ignored"}, facts, settings);
    EXPECT_EQ(settings.nEmailClient, 0);
    EXPECT_EQ(settings.strEmailClientPath, *facts.mail);

    MailPageValues(MailPage{4, program}, facts, settings);
    EXPECT_EQ(settings.nEmailClient, 4);
    EXPECT_EQ(settings.strEmailClientPath, program);  // upper case kept
    // The version is stored in lower case, "[EN]" becoming "[en]", while the path keeps its case.
    EXPECT_EQ(settings.strEmailClientVersion, "4.05 [en]");

    // With nothing registered the default stores an empty path, and the program from the call
    // before does not linger.
    facts.mail.reset();
    MailPageValues(MailPage{0, ""}, facts, settings);
    EXPECT_EQ(settings.strEmailClientPath, "");

    // The file dialog proposes a name for a known client; choice 5, the other program, has none to
    // propose.
    EXPECT_EQ(MailBrowse(2).proposedName, "Outlook.exe");
    EXPECT_EQ(MailBrowse(5).proposedName, "");
    // The folder runs up to and including the last slash; a name without a slash has no folder.
    EXPECT_EQ(BrowseFolderOf("/opt/Mail Program/bin/mailer"), "/opt/Mail Program/bin/");
    EXPECT_EQ(BrowseFolderOf("mailer"), "");
}

TEST_F(OptionPages, BrowserChoicesAndPathChecks) {
    struct Case {
        int choice;
        std::optional<std::string> html, netscape, explorer;
        std::string path;
    };
    // Choice 0 takes the .htm program as it is. Choice 1 takes it if it is Netscape and otherwise
    // falls back to the program behind Netscape's icon: with firefox registered and /icon/netscape
    // known, the path is /icon/netscape. Choice 2 does the like for Internet Explorer and takes a
    // quoted program out of its command, leaving -nohome behind. Choice 3 starts with an empty
    // path for the user to fill.
    const Case cases[] = {
        {0, "/usr/bin/firefox", {}, {}, "/usr/bin/firefox"},
        {0, {}, {}, {}, ""},
        {1, "/opt/netscape/Netscape", "/icon/netscape", {}, "/opt/netscape/Netscape"},
        {1, "/usr/bin/firefox", "/icon/netscape", {}, "/icon/netscape"},
        {1, "/usr/bin/firefox", {}, {}, ""},
        {2, "/usr/bin/firefox", {}, R"(C:\IE\IEXPLORE.EXE)", R"(C:\IE\IEXPLORE.EXE)"},
        {2,
         R"("C:\Program Files\Internet Explorer\iexplore.exe" -nohome)",
         {},
         {},
         R"(C:\Program Files\Internet Explorer\iexplore.exe)"},
        {2, "/usr/bin/firefox", {}, {}, ""},
        {3, "/usr/bin/firefox", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        facts.html = c.html;
        facts.netscape = c.netscape;
        facts.explorer = c.explorer;
        // "typed" must give way to the path found, or to "" when none is.
        BrowserPage page{0, "typed", true};
        ChooseBrowser(page, c.choice, facts);
        EXPECT_EQ(page.path, c.path);
        // Only the default browser has its path field disabled.
        EXPECT_EQ(page.PathEnabled(), c.choice != 0);
    }

    // Typing a path chooses "Other".
    BrowserPage page{1, "", false};
    EditBrowserPath(page, "/opt/b");
    EXPECT_EQ(page.choice, 3);

    const std::string program = Program("browser");
    struct Leave {
        int choice;
        std::string path;
        // Empty when the page may be left.
        std::optional<StringId> message;
        std::string pathAfter;
    };
    // The default needs no existing file: its path is dropped on leaving without being looked up,
    // so this row does not depend on firefox being installed.
    const Leave leaves[] = {
        {3, "", StringId::ProgramPathEmpty, ""},
        {3, dir.File("missing"), StringId::ProgramPathMissing, dir.File("missing")},
        {1, program, std::nullopt, program},
        {0, "/usr/bin/firefox", std::nullopt, ""},  // the default keeps no path
    };
    for (const Leave& l : leaves) {
        SCOPED_TRACE(l.path);
        ui.shown.clear();
        // A named page and not a temporary, since leaving may change its path and the test reads
        // it afterwards.
        BrowserPage left{l.choice, l.path, true};
        EXPECT_EQ(LeaveBrowserPage(left, ui), !l.message);
        EXPECT_EQ(left.path, l.pathAfter);
        ASSERT_EQ(ui.shown.size(), l.message ? 1u : 0u);
        if (l.message) {
            EXPECT_EQ(ui.shown[0].text, LoadString(*l.message));
            EXPECT_EQ(ui.shown[0].icon, MsgIcon::Error);
        }
    }

    // The page's third value is the http prefix flag, stored as 0 or 1.
    BrowserPageValues(BrowserPage{3, program, false}, settings);
    EXPECT_EQ(settings.nBrowser, 3);
    EXPECT_EQ(settings.strBrowserPath, program);
    EXPECT_EQ(settings.bAddHttpPrefix, 0);
    BrowserPageValues(BrowserPage{0, "/usr/bin/firefox", true}, settings);
    // Choice 0 stores no path even when the page still holds one, so the program stored by the
    // call before is cleared.
    EXPECT_EQ(settings.strBrowserPath, "");
    EXPECT_EQ(settings.bAddHttpPrefix, 1);
}

TEST_F(OptionPages, TheWordProcessorPageAsksWithoutAnIconAndKeepsThePath) {
    // Both rows have choice 1, a program of the user's own; the path is checked only then.
    for (const auto& [path, message] :
         {std::pair<std::string, StringId>{"", StringId::ProgramPathEmpty},
          {dir.File("missing"), StringId::ProgramPathMissing}}) {
        ui.shown.clear();
        EXPECT_FALSE(LeaveWordProcessorPage(WordProcessorPage{1, path}, ui));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, LoadString(message));
        // The mail and browser pages show the error icon for the same two messages.
        EXPECT_EQ(ui.shown[0].icon, MsgIcon::None);
    }
    ui.shown.clear();
    // Choice 0 may be left with an empty path, since no program has to be found.
    EXPECT_TRUE(LeaveWordProcessorPage(WordProcessorPage{0, ""}, ui));
    EXPECT_TRUE(LeaveWordProcessorPage(WordProcessorPage{1, Program("writer")}, ui));
    EXPECT_TRUE(ui.shown.empty());

    WordProcessorPageValues(WordProcessorPage{0, "/opt/Writer"}, settings);
    EXPECT_EQ(settings.nWordProcessor, 0);
    // Unlike the browser page, this one stores the path even for choice 0, so it is still there
    // when the user switches back.
    EXPECT_EQ(settings.strWordProcessorPath, "/opt/Writer");
}

TEST_F(OptionPages, TheGeneralPageWritesTheFlagsAndTheAutostartLink) {
    int created = 0;
    int removed = 0;
    bool exists = true;
    // The link is reached through three functions: is it there, make it, remove it. They capture
    // by reference, so changing `exists` later changes what the page code sees, and the counters
    // show which action ran.
    const AutostartLink link{[&] { return exists; }, [&] { ++created; }, [&] { ++removed; }};
    // On and off are mixed so that a page reading the wrong flag would show.
    settings.bConfirmUpdate = 1;
    settings.bConfirmDragging = 0;
    settings.bSoundsOff = 1;
    settings.bAutoSave = 0;
    settings.bSaveWindowState = 1;
    GeneralPage page = OpenGeneralPage(settings, link);
    // The tick comes from the link itself being there, not from a stored setting.
    EXPECT_TRUE(page.autostart);
    EXPECT_TRUE(page.confirmUpdate);
    EXPECT_FALSE(page.confirmDragging);
    EXPECT_TRUE(page.soundsOff);

    // Checked: the link is made again even though one exists.
    page.confirmDragging = true;
    page.autoSave = true;
    // Autostart is still ticked from opening the page, so this call makes the link without asking
    // whether it exists.
    GeneralPageValues(page, settings, link);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(settings.bConfirmDragging, 1);
    EXPECT_EQ(settings.bAutoSave, 1);

    // Unchecked: an existing link goes; a missing one is left alone.
    page.autostart = false;
    GeneralPageValues(page, settings, link);
    EXPECT_EQ(removed, 1);
    // From here on the link counts as gone, so the next call must leave the removal count at 1.
    exists = false;
    GeneralPageValues(page, settings, link);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(created, 1);
}

TEST_F(OptionPages, SheetsWizardButtonsAndEffects) {
    EXPECT_EQ(LayoutOf(ConfigSheet::Wizard).pages.size(), 5u);
    EXPECT_TRUE(LayoutOf(ConfigSheet::Wizard).wizard);
    EXPECT_TRUE(LayoutOf(ConfigSheet::MailAndBrowser).savesAtOnce);
    EXPECT_FALSE(LayoutOf(ConfigSheet::WordProcessor).savesAtOnce);
    EXPECT_FALSE(LayoutOf(ConfigSheet::General).savesAtOnce);
    EXPECT_EQ(LayoutOf(ConfigSheet::Confirmations).title, "Confirmation dialogs");
    // The book's account is a page of General Options only: the wizard and the confirmations
    // are about the program, not one book.
    const auto hasSync = [](ConfigSheet sheet) {
        const auto pages = LayoutOf(sheet).pages;
        // `pages` is a local so that both iterators come from the same container.
        return std::find(pages.begin(), pages.end(), ConfigPage::Sync) != pages.end();
    };
    EXPECT_TRUE(hasSync(ConfigSheet::General));
    EXPECT_FALSE(hasSync(ConfigSheet::Wizard));
    EXPECT_FALSE(hasSync(ConfigSheet::Confirmations));

    // As the first page, Mail has nowhere to go back to and opens with Next alone; leaving it
    // switches Back on for the page that follows. General opens with Finish, and leaving it brings
    // Next back for the pages before it.
    EXPECT_EQ(WizardButtonsOnOpen(ConfigPage::Mail), kWizardNext);
    EXPECT_EQ(WizardButtonsOnLeave(ConfigPage::Mail), kWizardBack | kWizardNext);
    EXPECT_EQ(WizardButtonsOnOpen(ConfigPage::General), kWizardBack | kWizardFinish);
    EXPECT_EQ(WizardButtonsOnLeave(ConfigPage::General), kWizardBack | kWizardNext);
    // No button set is given for opening this page.
    EXPECT_EQ(WizardButtonsOnOpen(ConfigPage::View), std::nullopt);

    // Effects are found by comparing two copies of the settings, one from before the sheet and one
    // from after.
    const CSettings before = settings;
    CSettings after = settings;
    // Equal settings must cause no refresh.
    EXPECT_FALSE(EffectsOf(before, after).refreshViews);
    after.arrPrefixes.push_back("Prof.");
    EXPECT_TRUE(EffectsOf(before, after).listsChanged);
    EXPECT_TRUE(EffectsOf(before, after).refreshViews);
    // Undoes the added prefix, so that listsChanged has to be false for the next comparison.
    after = before;
    // The remainder keeps the value within 0 to 2 and still different: 2 becomes (2 + 1) % 3 = 0.
    after.nOrganizeBy = (before.nOrganizeBy + 1) % 3;
    after.bAutoSave = !before.bAutoSave;
    const SheetEffects effects = EffectsOf(before, after);
    EXPECT_TRUE(effects.refreshViews);
    EXPECT_TRUE(effects.rebuildAutosave);
    EXPECT_FALSE(effects.listsChanged);
}

TEST_F(OptionPages, TheDesktopsMailAndWebProgramsComeThroughTheRegistry) {
    test::ScopedEnv env;
    test::TempDir home;
    test::RecordingHandler mailer(home.Path(), "mailer");
    test::RecordingHandler browser(home.Path(), "browser");
    // The defaults have to be registered before the facts are asked below. %u is the desktop entry
    // placeholder for one URL.
    test::MakeDefaultApplication(env, home, "x-scheme-handler/mailto", mailer.path, "%u");
    test::MakeDefaultApplication(env, home, "text/html", browser.path, "--new-window %u");
    const CRegistryProgramFacts registry;
    ASSERT_TRUE(registry.MailCommand());
    // The mail command carries arguments as well, so only the program's path is looked for in it.
    EXPECT_NE(registry.MailCommand()->find(mailer.path), std::string::npos);
    // The browser comes back as a bare program path, without --new-window and the placeholder.
    EXPECT_EQ(registry.HtmlProgram(), browser.path);
    EXPECT_EQ(registry.OutlookCommand(), std::nullopt);
    EXPECT_EQ(registry.InternetExplorerProgram(), std::nullopt);

    // The default mail choice stores the registered command; Outlook finds the program.
    MailPageValues(MailPage{0, ""}, registry, settings);
    EXPECT_EQ(settings.strEmailClientPath, *registry.MailCommand());
    MailPage page;
    // Outlook has no command of its own here, yet the choice stands; only Outlook Express is
    // turned down.
    ChooseMailClient(page, 2, registry, ui);
    EXPECT_EQ(page.choice, 2);
    BrowserPage browse{0, "", true};
    ChooseBrowser(browse, 0, registry);
    EXPECT_EQ(browse.path, browser.path);
}

}  // namespace
}  // namespace orbly::options
