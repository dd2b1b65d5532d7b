/*
 * Runs the program's main window under test: commands are executed on the frame, and their effect
 * is read back from the menu bar, the command states, the directory tree, the form and the saved
 * options. The fixture starts the program on the sample book before each test; the test of window
 * placement stops that instance and starts its own. Ticks and greying of menu items are read after
 * UpdateMenus, which brings them up to date. Where a dialog is expected, the command runs inside
 * wxTEST_DIALOG, which is given the answers.
 */
#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/splitter.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "app/AutoSaveTimer.h"
#include "app/HelpWindow.h"
#include "app/MenuLayout.h"
#include "core/Assistants.h"
#include "options/ui/ConfigSheet.h"
#include "options/ui/WizConfigGeneral.h"
#include "platform/File.h"
#include "platform/Shortcut.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "views/DlgConfirmSave.h"
#include "views/FormTemplate.h"
#include "views/TooltipEditWindow.h"
#include "widgets/CommandImages.h"
#include "widgets/TabWindow.h"
#include "widgets/WxIds.h"

namespace orbly::test {
namespace {

class MainFrameTest : public ShellTest {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the tests may use
    // Frame(), Tree() and App() without checking that the program started.
    void SetUp() override {
        NotFirstRun();
        ASSERT_TRUE(Start({SampleInProgramDir()}));
    }

    // The section a contact is filed under.
    static std::uint32_t SectionOf(std::uint32_t contact) {
        // The row is found by its item data, and the section is read from the parent row's item
        // data. A contact must stand directly under its section for this to hold.
        const views::CDirectoryModel& rows = Tree().Directory();
        const auto item = App().Doc().Directory().GetHandleFromItemData(rows, contact);
        return rows.ItemData(rows.Parent(item));
    }

    // The frame's commands have their own ids, which ToWxId turns into the ids of the menu bar.
    // FindItem gives null for an id the menu bar lacks, so a caller that uses the result directly
    // relies on the item being there.
    static wxMenuItem* MenuItem(int id) {
        return Frame().GetMenuBar()->FindItem(widgets::ToWxId(id));
    }
    // Sends the update events that wxWidgets otherwise sends on its own schedule, with the frame
    // as their handler. Call it after a command and before IsChecked or IsEnabled, or the item may
    // still show the state from before the command.
    static void UpdateMenus() {
        for (std::size_t i = 0; i < Frame().GetMenuBar()->GetMenuCount(); ++i) {
            Frame().GetMenuBar()->GetMenu(i)->UpdateUI(&Frame());
        }
    }
};

TEST_F(MainFrameTest, TheMenuBarHoldsEveryItemOfTheMainMenu) {
    std::vector<const app::MenuEntry*> pending;
    for (const auto& popup : app::MainMenu()) {
        pending.push_back(&popup);
    }
    int items = 0;
    while (!pending.empty()) {
        const app::MenuEntry* entry = pending.back();
        pending.pop_back();
        for (const auto& child : entry->children) {
            if (child.kind == app::MenuItemKind::Popup) {
                pending.push_back(&child);
            } else if (child.kind != app::MenuItemKind::Separator &&
                       child.id != cmd::ID_FILE_MRU_FILE1) {  // replaced by the recent books
                const wxMenuItem* item = MenuItem(child.id);
                ASSERT_NE(item, nullptr) << child.id;
                // GetItemLabel also holds the shortcut, set off by a tab, so the comparison stops
                // at the tab.
                EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t').utf8_string(),
                          app::MenuLabel(child.text))
                    << child.id;
                ++items;
            }
        }
    }
    // Without a lower bound the test would pass on an empty layout, as the loop would then check
    // nothing.
    EXPECT_GT(items, 60);
}

TEST_F(MainFrameTest, TogglesShowTheirStateAndAreSavedAtOnce) {
    struct Case {
        int command;
        int CSettings::*setting;
    };
    const Case cases[] = {
        {cmd::ID_AUTOSAVE, &CSettings::bAutoSave},
        {cmd::ID_CONFIRM_DRAGGING, &CSettings::bConfirmDragging},
        {cmd::ID_CONFIRM_UPDATE, &CSettings::bConfirmUpdate},
        {cmd::ID_EXPAND_BOOK, &CSettings::bExpandAddressBook},
    };
    for (const Case& c : cases) {
        // The same saved field is read again right after the command, with no restart between: 0
        // must become 1, and a value other than 0 must become 0. The tick in the menu has to
        // agree.
        const int before = SavedOptions().*c.setting;
        ASSERT_TRUE(Frame().ExecuteCommand(c.command));
        EXPECT_EQ(SavedOptions().*c.setting, before == 0 ? 1 : 0) << c.command;
        UpdateMenus();
        EXPECT_EQ(MenuItem(c.command)->IsChecked(), before == 0) << c.command;
    }
    // The autosave toggle starts and stops the directory's timer with it.
    EXPECT_EQ(Frame().AutoSave().IsRunning(), App().Settings().bAutoSave == 1);
}

TEST_F(MainFrameTest, OrganisationCommandsRefileTheDirectory) {
    const std::uint32_t kAnnaBerg = 101;  // "Dr. Anna Berg"
    // Sections are numbered from A as 0. Filed as entered, "Dr. Anna Berg" stands under D (3); by
    // last name, under B (1) for Berg; by first name, under A (0) for Anna, so the prefix "Dr." is
    // passed over in both orders.
    EXPECT_EQ(SectionOf(kAnnaBerg), 3u);  // D: names as entered
    Frame().ExecuteCommand(cmd::ID_ORGANIZE_LAST);
    EXPECT_EQ(SectionOf(kAnnaBerg), 1u);  // B
    Frame().ExecuteCommand(cmd::ID_ORGANIZE_FIRST);
    EXPECT_EQ(SectionOf(kAnnaBerg), 0u);  // A
    EXPECT_EQ(SavedOptions().nOrganizeBy, 1);
    UpdateMenus();
    EXPECT_TRUE(MenuItem(cmd::ID_ORGANIZE_FIRST)->IsChecked());
    EXPECT_FALSE(MenuItem(cmd::ID_ORGANIZE_LAST)->IsChecked());
}

TEST_F(MainFrameTest, PrefixesAndPostfixesAreGreyedForNamesAsEntered) {
    ASSERT_EQ(App().Settings().nOrganizeBy, 0);
    UpdateMenus();
    EXPECT_FALSE(MenuItem(cmd::ID_PREFIX_POSTFIX)->IsEnabled());
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_PREFIX_POSTFIX).enabled);
    Frame().ExecuteCommand(cmd::ID_ORGANIZE_FIRST);
    UpdateMenus();
    EXPECT_TRUE(MenuItem(cmd::ID_PREFIX_POSTFIX)->IsEnabled());
}

TEST_F(MainFrameTest, OnlyTabChangesAfterStartUpRebuildTheDirectory) {
    // Start-up activated the saved tab once: the directory was built by the book's first
    // update alone.
    EXPECT_TRUE(Frame().TabSelectedOnce());
    // The count so far is the base for what follows: each later tab change must add exactly one
    // rebuild to it.
    const int builds = Tree().RefreshCount();
    EXPECT_EQ(builds, 1);

    Frame().ExecuteCommand(cmd::ID_MODE_EMAIL);
    EXPECT_EQ(Tree().RefreshCount(), builds + 1);
    EXPECT_EQ(Frame().Tabs()->GetSelection(), 1);
    EXPECT_EQ(SavedOptions().nActiveView, 1);

    // The tab is changed on the control this time, not by a command, and the directory, the saved
    // view and the menu must follow all the same.
    Frame().Tabs()->ActivateTab(3);
    EXPECT_EQ(Tree().RefreshCount(), builds + 2);
    EXPECT_EQ(SavedOptions().nActiveView, 3);
    UpdateMenus();
    EXPECT_TRUE(MenuItem(cmd::ID_MODE_LETTER)->IsChecked());
}

TEST_F(MainFrameTest, TabsMoveToEachSide) {
    struct Case {
        int command;
        unsigned style;
        long notebookSide;
    };
    const Case cases[] = {{cmd::ID_TABS_LEFT, 64, wxNB_LEFT},
                          {cmd::ID_TABS_TOP, 32, wxNB_TOP},
                          {cmd::ID_TABS_RIGHT, 128, wxNB_RIGHT},
                          {cmd::ID_TABS_BOTTOM, 16, wxNB_BOTTOM}};
    // Moving the tabs must not change which one is selected, so the selection is taken once before
    // the loop and compared after each move.
    const int tab = Frame().Tabs()->GetSelection();
    for (const Case& c : cases) {
        ASSERT_TRUE(Frame().ExecuteCommand(c.command));
        Pump();
        EXPECT_EQ(SavedOptions().nTabAlignment, c.style);
        EXPECT_TRUE(Frame().Tabs()->Notebook()->HasFlag(c.notebookSide)) << c.style;
        EXPECT_EQ(Frame().Tabs()->GetSelection(), tab);
        // IsShownOnScreen is true only if the parents are shown too, so this also catches a
        // splitter left inside a hidden window after the move.
        EXPECT_TRUE(Frame().Splitter()->IsShownOnScreen());
        UpdateMenus();
        EXPECT_TRUE(MenuItem(c.command)->IsChecked());
        // Pictures for a person to look at; no expectation depends on them. They are taken only if
        // ORBLY_SCREENSHOTS names a directory: the window gets a fixed place and size, a contact
        // is selected, and ImageMagick's import saves the screen, for instance as tabs-64.png for
        // the tabs on the left.
        if (const char* shots = std::getenv("ORBLY_SCREENSHOTS")) {
            Frame().SetSize(wxRect(0, 0, 1000, 720));
            Tree().SelectItemData(101);
            Pump(20);
            const std::string file = std::string(shots) + "/tabs-" + std::to_string(c.style);
            std::system(("import -window root '" + file + ".png'").c_str());
        }
    }
}

TEST_F(MainFrameTest, ToolbarsShowAndHide) {
    // A toolbar's id is also the command that toggles it, so running it twice hides the toolbar
    // and shows it again.
    for (const auto& toolbar : app::Toolbars()) {
        EXPECT_TRUE(Frame().IsToolbarShown(toolbar.id));
        Frame().ExecuteCommand(toolbar.id);
        EXPECT_FALSE(Frame().IsToolbarShown(toolbar.id));
        EXPECT_FALSE(Frame().GetCommandState(toolbar.id).checked);
        Frame().ExecuteCommand(toolbar.id);
        EXPECT_TRUE(Frame().IsToolbarShown(toolbar.id));
    }
}

TEST_F(MainFrameTest, SelectingInTheDirectoryShowsTheRecordInTheForm) {
    // The rows of the tree share one range of item data: in this test 101 is a contact, 10049 a
    // group and 0 a section.
    ASSERT_TRUE(Tree().SelectItemData(101));
    EXPECT_EQ(Frame().GetCurItemData(), 101u);
    const auto& shown = Frame().FormView()->Values();
    EXPECT_EQ(shown.name, "Dr. Anna Berg");
    EXPECT_EQ(shown.voice, "+1 555 0142");
    Frame().FormView()->ReadControls();  // what the controls show is what the form holds
    EXPECT_EQ(shown.address, "Berg Family Practice\r\n12 Main Street\r\nSpringfield, IL 62701");
    auto* chooser = static_cast<wxChoice*>(Frame().FormView()->Control(1540));
    EXPECT_EQ(chooser->GetStringSelection(),
              "Berg Family Practice, 12 Main Street, Springfield, IL 62701");
    EXPECT_FALSE(Frame().FormView()->IsGroupMode());
    // The message area above the form shows the selected contact's card, and nothing once a
    // group is selected.
    auto* message = static_cast<views::CTooltipEditWindow*>(
        Frame().FormView()->Control(views::form::kMessageArea));
    EXPECT_TRUE(message->IsShowing());
    EXPECT_TRUE(message->GetValue().Contains("Anna Berg"));

    // A group shows its members; those the dialer can call are bold and ticked.
    ASSERT_TRUE(Tree().SelectItemData(10049));  // Suppliers
    EXPECT_FALSE(message->IsShowing());
    EXPECT_TRUE(Frame().FormView()->IsGroupMode());
    const auto rows = Frame().FormView()->MemberRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front().text, "3M Service Desk");  // sorted, letter case ignored
    for (const auto& row : rows) {
        // The expected state is worked out from the document, not from the form: a member with no
        // phone number must be neither ticked nor bold.
        const bool hasVoice = !App().Doc().GetEntry(row.id)->GetPhoneArr().empty();
        EXPECT_EQ(row.checked, hasVoice) << row.text;
        EXPECT_EQ(row.bold, hasVoice) << row.text;
    }
    // A section clears the form.
    ASSERT_TRUE(Tree().SelectItemData(0));
    EXPECT_FALSE(Frame().FormView()->IsGroupMode());
    EXPECT_EQ(Frame().FormView()->Values().name, "");
}

TEST_F(MainFrameTest, AMaximisedWindowComesBackMaximised) {
    // The saved placement is read at start-up, so the instance started by SetUp has to end before
    // the settings are rewritten.
    Stop();
    struct Case {
        const char* windowPos;
        bool maximised;
    };
    const Case cases[] = {
        {"2,2,-1,-1,-1,-1,10,20,810,620", true},   // restore to maximised
        {"0,1,-1,-1,-1,-1,10,20,810,620", false},  // normal
        {"0,1,10,20", false},                      // malformed: the stored position stands
        {"", false},
    };
    for (const Case& c : cases) {
        {
            platform::CProfile profile;
            profile.WriteProfileString(CWindowSettings::kSection, "WindowPos", c.windowPos);
            for (const auto& [name, value] :
                 {std::pair{"X", 30}, {"Y", 40}, {"CX", 640}, {"CY", 480}}) {
                // These four hold a position and size apart from WindowPos. Their 640 by 480
                // differs from the 800 by 600 that WindowPos describes, so the window's size tells
                // which of the two was used.
                profile.WriteProfileInt(CWindowSettings::kSection, name, value);
            }
        }
        ASSERT_TRUE(Start());
        EXPECT_EQ(Frame().RestoredMaximized(), c.maximised) << c.windowPos;
        // The length tells the cases apart: "0,1,10,20" has 9 characters and the empty string
        // none, both under 12, while the complete strings are longer. The short ones must fall
        // back to the separately stored size.
        if (std::string(c.windowPos).size() < 12) {
            EXPECT_EQ(Frame().GetSize(), wxSize(640, 480)) << c.windowPos;
        } else if (!c.maximised) {
            // The last four numbers are the left, top, right and bottom edges, so 10,20,810,620
            // gives 810 - 10 = 800 wide and 620 - 20 = 600 high.
            EXPECT_EQ(Frame().GetSize(), wxSize(800, 600)) << c.windowPos;
        }
        Stop();
    }
}

TEST_F(MainFrameTest, AutosaveOfAnUntitledBookOffersToSwitchItOff) {
    Frame().ExecuteCommand(cmd::ID_FILE_NEW);
    // The setting is changed directly here, not through the toggle command, so the timer has to be
    // told with Follow.
    App().Settings().bAutoSave = 1;
    Frame().AutoSave().Follow(App().Settings());
    App().Doc().SetModifiedFlag(true);
    bool answer = true;
    // Two dialogs come in this order: the question whether to save, answered with No, then
    // CDlgConfirmSave, answered with Cancel. After that Cancel autosave must be off, both in the
    // saved options and in the timer.
    wxTEST_DIALOG(answer = App().Doc().SaveModified(), wxExpectModal<wxMessageDialog>(wxID_NO),
                  wxExpectDismissableModal<views::CDlgConfirmSave>(wxID_CANCEL));
    EXPECT_TRUE(answer);  // "No" to saving stands
    EXPECT_EQ(SavedOptions().bAutoSave, 0);
    EXPECT_FALSE(Frame().AutoSave().IsRunning());
    // Leaves nothing to save, so closing the book after the test raises no question that nobody
    // answers.
    App().Doc().SetModifiedFlag(false);
}

TEST_F(MainFrameTest, HideOpenAndExitAndStopUsing) {
    // No notification area here: Hide minimises instead of hiding where nothing brings the
    // window back.
    Frame().ExecuteCommand(cmd::ID_HIDE);
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_NE(Frame().WinState(), CWindowSettings::kHidden);
    Frame().ExecuteCommand(cmd::ID_TRAY_OPEN);
    EXPECT_TRUE(Frame().IsShown());

    // Autostart on, then "Exit and stop using" removes the link and ends the program.
    const std::string link = platform::CShortcut::DesktopFileName(App().Info().strStartupLink);
    if (!platform::FileExists(link)) {
        Frame().ExecuteCommand(cmd::ID_AUTOSTART);
    }
    ASSERT_TRUE(platform::FileExists(link));
    EXPECT_TRUE(Frame().GetCommandState(cmd::ID_AUTOSTART).checked);
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_STOP_USING),
                  wxExpectModal<wxMessageDialog>(wxID_YES));
    // wxWidgets deletes a closed top-level window from the event loop, not within the command, so
    // the frame is gone only after this. Frame() must not be used from here on.
    Pump();
    EXPECT_FALSE(platform::FileExists(link));
    EXPECT_EQ(App().Frame(), nullptr);
}

TEST_F(MainFrameTest, MissingHelperFilesAreReported) {
    std::filesystem::remove(program + "TemlatesHelp.rtf");
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_LETTER_TEMPLATES),
                  wxExpectModal<wxMessageDialog>(wxID_OK));

    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_VIEW_LOG).enabled);
    Frame().ExecuteCommand(cmd::ID_INTERNET_LOGGING);
    ASSERT_TRUE(Frame().GetCommandState(cmd::ID_VIEW_LOG).enabled);
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_VIEW_LOG),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
}

TEST_F(MainFrameTest, SoundsOffOffersTheConfirmationsBack) {
    App().Settings().bConfirmUpdate = 0;
    // "Yes" opens the confirmations, where the user ticks the one that was off.
    wxTEST_DIALOG(
        Frame().ExecuteCommand(cmd::ID_SOUNDS_OFF), wxExpectModal<wxMessageDialog>(wxID_YES),
        ExpectDoing<options::CConfigSheet>([](options::CConfigSheet& sheet) {
            EXPECT_EQ(sheet.Kind(), options::ConfigSheet::Confirmations);
            EXPECT_EQ(sheet.GetTitle(), "Confirmation dialogs");
            auto* update = wxDynamicCast(
                sheet.FindWindow(options::CWizConfigGeneral::kConfirmUpdate), wxCheckBox);
            EXPECT_FALSE(update->GetValue());
            // The sounds are already off on the page.
            EXPECT_TRUE(
                wxDynamicCast(sheet.FindWindow(options::CWizConfigGeneral::kSoundsOff), wxCheckBox)
                    ->GetValue());
            update->SetValue(true);
            // LeaveActivePage has to succeed for the tick to count; if the page refuses, the sheet
            // is answered with Cancel instead of being accepted.
            return sheet.LeaveActivePage() ? wxID_OK : wxID_CANCEL;
        }));
    const CSettings saved = SavedOptions();
    EXPECT_EQ(saved.bSoundsOff, 1);
    EXPECT_EQ(saved.bConfirmUpdate, 1);
    Frame().ExecuteCommand(cmd::ID_SOUNDS_OFF);  // on again: no question
    EXPECT_EQ(SavedOptions().bSoundsOff, 0);
}

TEST_F(MainFrameTest, WorkFromAnotherThreadRunsLaterOnTheWindowsThread) {
    const auto windowThread = std::this_thread::get_id();
    std::atomic<bool> ran = false;
    std::atomic<bool> onWindowThread = false;
    std::thread worker([&] {
        App().Ui().RunLater([&] {
            // Stored before ran, so that whoever sees ran as true also finds this result in place.
            // Both are locals held by reference, so the callback must run before the test returns.
            onWindowThread = std::this_thread::get_id() == windowThread;
            ran = true;
        });
    });
    // After the join the work has certainly been handed over, so a false ran means that it is
    // waiting, not that it was never sent.
    worker.join();
    EXPECT_FALSE(ran);  // not before the event loop comes round
    // Stops at the first pump that runs the work, and gives up after 100, so that a lost callback
    // fails the test instead of hanging it.
    for (int i = 0; i < 100 && !ran; ++i) {
        Pump(1);
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(onWindowThread);

    // Long work shows its progress and goes on until the user cancels.
    const auto progress = App().Ui().BeginProgress("Importing", 3);
    EXPECT_TRUE(progress->Step(1, "Ann Lee"));
    EXPECT_TRUE(progress->Step(3, "done"));
}

TEST_F(MainFrameTest, HelpOpensAtTheTopicOfThePartAskedAbout) {
    Frame().ExecuteCommand(cmd::ID_HELP_CONTENTS);
    Pump();
    EXPECT_EQ(App().Help().CurrentPage(), "index.html");

    // Built by hand as wxWidgets would send it for the tree. The event object names the part asked
    // about; a help event also travels up to the parent windows, so the handler need not sit on
    // the tree itself.
    wxHelpEvent help(wxEVT_HELP, Tree().GetId());
    help.SetEventObject(&Tree());
    Tree().GetEventHandler()->ProcessEvent(help);
    Pump();
    EXPECT_EQ(App().Help().CurrentPage(), "directory.html");
}

TEST_F(MainFrameTest, EveryToolbarCommandHasAPictureFromTheIconThemeWhereItHasOne) {
    int themed = 0;
    for (const app::ToolbarLayout& layout : app::Toolbars()) {
        for (const int command : layout.buttons) {
            if (command == 0) {
                continue;
            }
            EXPECT_TRUE(widgets::HasCommandBitmap(command)) << command;
            EXPECT_TRUE(widgets::CommandImage(command).IsOk()) << command;
            if (const auto name = widgets::CommandThemeIcon(command)) {
                // The desktop's theme (Adwaita here) has the icon the command shows.
                EXPECT_TRUE(wxArtProvider::GetBitmapBundle(*name, wxART_TOOLBAR).IsOk()) << *name;
                ++themed;
            }
        }
    }
    // Keeps the test from passing when no command names a theme icon, as the check inside the
    // branch would then not run at all.
    EXPECT_GT(themed, 0);
    // Drawn pictures are left only where no standard icon says what the command does (the
    // organisation's letters, the prefixes, fax, expand, and the five kinds of value added and
    // removed, which one "list-add" could not tell apart).
    for (const int command :
         {cmd::ID_IMPORT, cmd::ID_EXPORT, cmd::ID_EXPORT_SELECTED, cmd::ID_UPDATE_CONTACT,
          cmd::ID_DIAL, cmd::ID_SEND_MAIL, cmd::ID_VISIT_WEBSITE, cmd::ID_WRITE_LETTER,
          cmd::ID_HIDE, cmd::ID_QUICK_DIALER, cmd::ID_WORD_PROCESSOR_OPTIONS}) {
        EXPECT_TRUE(widgets::CommandThemeIcon(command).has_value()) << command;
    }
}

TEST_F(MainFrameTest, UnhandledCommandsShowDisabled) {
    // A command whose work is not built shows greyed rather than doing nothing. Every item of
    // the menus has its work now; an id that no feature registers stands in for one.
    constexpr int kUnbuilt = 33999;
    EXPECT_FALSE(Frame().GetCommandState(kUnbuilt).enabled);
    EXPECT_FALSE(Frame().ExecuteCommand(kUnbuilt));
    // The form's action buttons and the value commands follow the commands they run.
    ASSERT_TRUE(Tree().SelectItemData(101));  // a contact with every kind of value
    Pump();
    const std::pair<int, int> buttons[] = {{views::form::kDialButton, cmd::ID_DIAL},
                                           {views::form::kFaxButton, cmd::ID_SEND_FAX},
                                           {views::form::kEmailButton, cmd::ID_SEND_MAIL},
                                           {views::form::kWebButton, cmd::ID_VISIT_WEBSITE},
                                           {views::form::kLetterButton, cmd::ID_WRITE_LETTER}};
    for (const auto& [button, command] : buttons) {
        // Each button is compared with its command, not with a fixed value, so the test holds
        // whether or not the command is available.
        EXPECT_EQ(Frame().FormView()->Control(button)->IsEnabled(),
                  Frame().GetCommandState(command).enabled)
            << button;
    }
    for (const Assistant assistant :
         {Assistant::Dialer, Assistant::Email, Assistant::Web, Assistant::Letters}) {
        const AssistantInfo& info = InfoFor(assistant);
        EXPECT_EQ(Frame().GetCommandState(info.firstValueCommand).enabled,
                  Frame().GetCommandState(info.command).enabled)
            << info.command;
    }
}

}  // namespace
}  // namespace orbly::test
