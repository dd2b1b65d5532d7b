/*
 * Opens the configuration wizard and the smaller option sheets through the main window's commands
 * and checks what they change. The handlers inside wxTEST_DIALOG stand in for the user: they work
 * the sheet's pages, and the id they return ends it. Because they bypass the sheet's own buttons,
 * a handler that wants its choices kept calls LeaveActivePage before it returns wxID_OK.
 * Afterwards the tests look at the settings in memory and at the options file separately, since
 * the word processor sheet changes the first without writing the second.
 */
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/AutoSaveTimer.h"
#include "options/ui/BrowseForProgram.h"
#include "options/ui/ConfigSheet.h"
#include "options/ui/DlgPrefixPostfix.h"
#include "options/ui/WizConfigBrowser.h"
#include "options/ui/WizConfigGeneral.h"
#include "options/ui/WizConfigView.h"
#include "options/ui/WizConfigWordProc.h"
#include "platform/File.h"
#include "platform/Shortcut.h"
#include "shell/DialogAnswers.h"
#include "shell/ShellFixture.h"
#include "support/WindowWatcher.h"

namespace orbly::test {
namespace {

using options::CConfigSheet;
using options::CCSPropertySheet;

class ConfigurationTest : public ShellTest {
protected:
    // Saving once gives the tests an options file to compare with, before a sheet has touched it.
    void SetUp() override {
        NotFirstRun();
        ASSERT_TRUE(Start({SampleInProgramDir()}));
        App().Settings().Save();
        program = dir.File("Program Files/browser");
        std::filesystem::create_directories(dir.File("Program Files"));
        WriteFile(program, "#!/bin/sh\n");
    }

    // Which wizard buttons can be pressed: "B" Back, "N" Next, "F" Finish.
    static std::string Buttons(const CConfigSheet& sheet) {
        std::string shown;
        // A button must be both shown and enabled to count, so a hidden Finish gives no "F" even
        // if it is enabled. The last of the five pages gives "BF".
        const auto usable = [&sheet](int id) {
            const wxWindow* button = sheet.FindWindow(id);
            return button->IsShown() && button->IsEnabled();
        };
        shown += usable(CCSPropertySheet::kBack) ? "B" : "";
        shown += usable(CCSPropertySheet::kNext) ? "N" : "";
        shown += usable(CCSPropertySheet::kFinish) ? "F" : "";
        return shown;
    }
    // Null if the id is missing or belongs to another class. The callers use the result unchecked,
    // so id and class must match.
    template <class Control>
    static Control* Find(const wxWindow& window, int id) {
        return wxDynamicCast(window.FindWindow(id), Control);
    }
    // The row's text as the directory shows it, so it changes with the order of names chosen in
    // the settings.
    static wxString ItemText(std::uint32_t contact) {
        const views::CDirectoryModel& rows = Tree().Directory();
        return rows.ShownText(App().Doc().Directory().GetHandleFromItemData(rows, contact));
    }
    std::string OptionsBytes() const { return ReadFile(App().Settings().OptionsPath()); }
    std::string StartupLink() const {
        return platform::CShortcut::DesktopFileName(App().Info().strStartupLink);
    }

    std::string program;
};

TEST_F(ConfigurationTest, TheWizardsButtonsFollowThePagesAndCancelChangesNothing) {
    // Cancel could leave a trace in the file or in memory, so both are noted beforehand.
    const std::string before = OptionsBytes();
    const CSettings inMemory = App().Settings();
    wxTEST_DIALOG(
        Frame().ExecuteCommand(cmd::ID_CONFIG_WIZARD),
        ExpectDoing<CConfigSheet>([](CConfigSheet& sheet) {
            EXPECT_EQ(sheet.GetTitle(), "Configuration");
            EXPECT_EQ(sheet.PageCount(), 5u);
            std::vector<std::string> seen{Buttons(sheet)};
            for (int i = 0; i < 4; ++i) {
                sheet.Move(1);
                seen.push_back(Buttons(sheet));
            }
            EXPECT_EQ(sheet.ActiveIndex(), 4u);
            sheet.Move(-1);
            seen.push_back(Buttons(sheet));
            // From page 3 this would lead to page -1.
            sheet.Move(-4);  // no such page: nothing happens
            EXPECT_EQ(sheet.ActiveIndex(), 3u);
            // In order: page 0, pages 1 to 3, page 4, and page 3 again after the step back.
            EXPECT_EQ(seen, (std::vector<std::string>{"N", "BN", "BN", "BN", "BF", "BN"}));
            // Choices made and then cancelled.
            Find<wxRadioButton>(sheet, options::CWizConfigView::kFamilyName)->SetValue(true);
            Find<wxCheckBox>(sheet, options::CWizConfigGeneral::kSoundsOff)->SetValue(true);
            // The View page, number 3, accepts its values here, and Cancel must still keep them
            // out of the settings.
            EXPECT_TRUE(sheet.LeaveActivePage());
            return wxID_CANCEL;
        }));
    EXPECT_EQ(OptionsBytes(), before);
    EXPECT_EQ(App().Settings().nOrganizeBy, inMemory.nOrganizeBy);
    EXPECT_EQ(App().Settings().bSoundsOff, inMemory.bSoundsOff);
}

TEST_F(ConfigurationTest, FinishSavesTheOptionsAndAppliesThem) {
    CSettings& settings = App().Settings();
    // These starting values differ from what the sheet will choose, and the timer is brought into
    // line with them, so the changes seen later come from the sheet.
    settings.bAutoSave = 0;
    settings.nOrganizeBy = 0;
    Frame().AutoSave().Follow(App().Settings());
    // The link has to exist first; otherwise its absence at the end would prove nothing.
    if (!platform::FileExists(StartupLink())) {
        Frame().ExecuteCommand(cmd::ID_AUTOSTART);
    }
    ASSERT_TRUE(platform::FileExists(StartupLink()));
    App().Doc().SetModifiedFlag(false);
    const wxString shownBefore = ItemText(101);

    const std::string browser = program;
    // The second handler runs inside the first: the click on kDefine opens the prefix dialog while
    // the sheet's handler is still at work. The two are listed in the order the dialogs open.
    wxTEST_DIALOG(
        Frame().ExecuteCommand(cmd::ID_CONFIG_WIZARD),
        ExpectDoing<CConfigSheet>([&browser](CConfigSheet& sheet) {
            sheet.Move(1);  // Browser: a program of the user's own
            auto* page = sheet.Find<options::CWizConfigBrowser>();
            page->Choose(3);
            Find<wxTextCtrl>(sheet, options::CWizConfigBrowser::kPath)
                ->ChangeValue(wxString::FromUTF8(browser));
            sheet.Move(1);
            sheet.Move(1);  // View: by family name, and a prefix more
            Find<wxRadioButton>(sheet, options::CWizConfigView::kFamilyName)->SetValue(true);
            Click(sheet.FindWindow(options::CWizConfigView::kDefine));
            sheet.Move(1);  // General: autosave on, no autostart
            EXPECT_EQ(sheet.ActiveIndex(), 4u);
            Find<wxCheckBox>(sheet, options::CWizConfigGeneral::kAutoSave)->SetValue(true);
            Find<wxCheckBox>(sheet, options::CWizConfigGeneral::kAutostart)->SetValue(false);
            // No Move leaves the last page, so it is left by hand. If it refuses, the sheet is
            // cancelled and the checks below fail.
            return sheet.LeaveActivePage() ? wxID_OK : wxID_CANCEL;
        }),
        ExpectDoing<options::CDlgPrefixPostfix>([](options::CDlgPrefixPostfix& dialog) {
            Find<wxTextCtrl>(dialog, options::CDlgPrefixPostfix::kPrefixEdit)->ChangeValue("Capt.");
            dialog.OnAdd();
            // Returning wxID_OK skips the OK button, which would normally move the data out of the
            // window, so that is done here.
            dialog.TransferDataFromWindow();
            return wxID_OK;
        }));

    // Read from the options file, while settings refers to the live object.
    const CSettings saved = SavedOptions();
    EXPECT_EQ(saved.nBrowser, 3);
    EXPECT_EQ(saved.strBrowserPath, browser);
    EXPECT_EQ(saved.nOrganizeBy, 2);
    EXPECT_EQ(saved.bAutoSave, 1);
    EXPECT_TRUE(Frame().AutoSave().IsRunning());
    EXPECT_FALSE(platform::FileExists(StartupLink()));
    EXPECT_NE(std::find(settings.arrPrefixes.begin(), settings.arrPrefixes.end(), "Capt."),
              settings.arrPrefixes.end());
    EXPECT_TRUE(App().Doc().IsModified());  // the lists are kept in the book
    EXPECT_NE(ItemText(101), shownBefore);  // the directory shows family names first
}

// The order of the two halves matters. The word processor choice stays in memory while the file
// keeps 0, and the second sheet's save then writes it along with the browser.
TEST_F(ConfigurationTest, TheMailAndBrowserSheetSavesAndTheWordProcessorSheetDoesNot) {
    const std::string browser = program;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_WORD_PROCESSOR_OPTIONS),
                  ExpectDoing<CConfigSheet>([&browser](CConfigSheet& sheet) {
                      EXPECT_EQ(sheet.GetTitle(), "Choose Word Processor");
                      EXPECT_FALSE(sheet.IsWizard());
                      sheet.Find<options::CWizConfigWordProc>()->Choose(1);
                      Find<wxTextCtrl>(sheet, options::CWizConfigWordProc::kPath)
                          ->ChangeValue(wxString::FromUTF8(browser));
                      return sheet.LeaveActivePage() ? wxID_OK : wxID_CANCEL;
                  }));
    EXPECT_EQ(App().Settings().nWordProcessor, 1);
    EXPECT_EQ(App().Settings().strWordProcessorPath, browser);
    EXPECT_EQ(SavedOptions().nWordProcessor, 0);  // written with the next save

    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_MAIL_BROWSER_OPTIONS),
                  ExpectDoing<CConfigSheet>([&browser](CConfigSheet& sheet) {
                      EXPECT_EQ(sheet.GetTitle(), "Email and Browser configuration");
                      EXPECT_EQ(sheet.PageCount(), 2u);
                      sheet.Move(1);
                      sheet.Find<options::CWizConfigBrowser>()->Choose(3);
                      Find<wxTextCtrl>(sheet, options::CWizConfigBrowser::kPath)
                          ->ChangeValue(wxString::FromUTF8(browser));
                      return sheet.LeaveActivePage() ? wxID_OK : wxID_CANCEL;
                  }));
    const CSettings saved = SavedOptions();
    EXPECT_EQ(saved.nBrowser, 3);
    EXPECT_EQ(saved.strBrowserPath, browser);
    EXPECT_EQ(saved.nWordProcessor, 1);  // the whole settings are written
}

TEST_F(ConfigurationTest, BrowseForProgramStartsInTheTypedFolderAndFillsThePath) {
    // No file of this name is made here; the folder part is enough for the dialog to start in.
    const std::string typed = dir.File("Program Files/old-writer");
    const std::string folder = dir.File("Program Files/");
    const std::string picked = program;
    wxString shown;
    wxTEST_DIALOG(
        Frame().ExecuteCommand(cmd::ID_WORD_PROCESSOR_OPTIONS),
        ExpectDoing<CConfigSheet>([&](CConfigSheet& sheet) {
            sheet.Find<options::CWizConfigWordProc>()->Choose(1);
            auto* path = Find<wxTextCtrl>(sheet, options::CWizConfigWordProc::kPath);
            path->ChangeValue(wxString::FromUTF8(typed));
            Click(sheet.FindWindow(options::CWizConfigWordProc::kBrowse));
            // The click returns after the nested dialog has been answered, and the field has to be
            // read while the sheet still exists.
            shown = path->GetValue();
            return wxID_CANCEL;
        }),
        ExpectDoing<options::CSpecialFileDialog>([&](options::CSpecialFileDialog& browse) {
            EXPECT_EQ(browse.GetMessage(), "Browse for Program");
            EXPECT_EQ(browse.GetDirectory().utf8_string(), folder);
            EXPECT_TRUE(browse.HasFlag(wxFD_FILE_MUST_EXIST));
            browse.SetPath(wxString::FromUTF8(picked));
            return wxID_OK;
        }));
    EXPECT_EQ(shown.utf8_string(), picked);
}

TEST_F(ConfigurationTest, LeavingAPageWithABadPathSaysWhyAndStays) {
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_MAIL_BROWSER_OPTIONS),
                  ExpectDoing<CConfigSheet>([](CConfigSheet& sheet) {
                      sheet.Move(1);
                      sheet.Find<options::CWizConfigBrowser>()->Choose(3);
                      // No path was typed after choice 3, so the page refuses. The message box
                      // expected below opens during this call, and the page index stays at 1.
                      EXPECT_FALSE(sheet.LeaveActivePage());  // 43114
                      EXPECT_EQ(sheet.ActiveIndex(), 1u);
                      return wxID_CANCEL;
                  }),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("the empty path"));
    EXPECT_EQ(App().Settings().nBrowser, 0);
}

}  // namespace
}  // namespace orbly::test
