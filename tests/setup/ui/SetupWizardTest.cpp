/*
 * Runs the whole setup program against a temporary distribution folder and a temporary home. A
 * test puts extra files such as the licence in place first, then hands RunWith a list of steps.
 * While RunSetup blocks in its modal windows, one watcher carries out the steps on the wizard and
 * another closes the finish wizard. Messages collect in the scripted UI, and afterwards the tests
 * look in the home for what was or was not installed.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/File.h"
#include "setup/SetupTexts.h"
#include "setup/ui/PromptPanel.h"
#include "setup/ui/SetupRun.h"
#include "setup/ui/SheetSetup.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedSetupUi.h"
#include "support/TempDir.h"
#include "support/WindowWatcher.h"

namespace orbly::setup {
namespace {

using test::WriteFile;

// A distribution folder with a script, and a home to install into.
class SetupWizardTest : public testing::Test {
protected:
    // The temporary home is put in force and the script written before ForUser works out the
    // folders, so they belong to this home and this distribution.
    SetupWizardTest() {
        env.UseHome(home.Path());
        WriteFile(source.File("OBInstall"), "");
        // The tests lean on these values: DefaultDstn gives the destination data/Orbly/ under the
        // home, AppName appears in the name of the uninstall entry, and the two prompts go to the
        // first two pages.
        WriteFile(source.File("Setup.ini"),
                  "[Setup]\nAppName=Orbly 1.2\nAppWinTitle=Orbly 1.2 Setup\n"
                  "[Folders]\nDefaultDstn=Orbly\nDefaultFlder=Orbly\n"
                  "[ProgFiles]\nProgFilesCount=1\nFile1=Readme.txt\n"
                  "[Prompts]\nPromptCount=2\nPrompt1=Welcome\nPrompt2=The licence\n");
        WriteFile(source.File("Readme.txt"), "Read me\n");
        folders = SetupFolders::ForUser(source.File("OBInstall"));
    }

    // Runs the setup program while `steps` work its wizard, one after the other.
    void RunWith(std::vector<std::function<bool(CSheetSetup&)>> steps) {
        std::size_t next = 0;
        test::CWindowWatcher watcher([&]() {
            auto* sheet = test::ShownWindow<CSheetSetup>();
            if (sheet == nullptr || !sheet->IsModal()) {
                return false;
            }
            // One call may carry out several steps. A step that returned false would stay current
            // for the next call, because next moves on only after true.
            while (next < steps.size() && steps[next](*sheet)) {
                ++next;
            }
            return next == steps.size();
        });
        // The finish wizard that follows an installation is closed without starting anything.
        test::CWindowWatcher finish([]() {
            // The page type is what tells the finish wizard from another wxWizard that may be on
            // the screen.
            auto* wizard = test::ShownWindow<wxWizard>();
            if (wizard == nullptr || !wizard->IsModal() ||
                dynamic_cast<CPgFinish8*>(wizard->GetCurrentPage()) == nullptr) {
                return false;
            }
            test::Click(wizard->FindWindow(wxID_CANCEL));
            return true;
        });
        RunSetup(folders, ui, false);
        EXPECT_EQ(next, steps.size()) << "the wizard ended before every step was done";
    }
    // The step counts as done whatever the click led to. A page that refuses to be left therefore
    // shows up in the Expect that follows, not here.
    static std::function<bool(CSheetSetup&)> Press(int button) {
        return [button](CSheetSetup& sheet) {
            test::Click(sheet.FindWindow(button));
            return true;
        };
    }
    // The step is done even when a check inside it fails, so the remaining steps still run and the
    // wizard reaches its end instead of staying open.
    static std::function<bool(CSheetSetup&)> Expect(std::function<void(CSheetSetup&)> check) {
        return [check](CSheetSetup& sheet) {
            check(sheet);
            return true;
        };
    }
    // Index of the page on show, counted from 0. PageCount() means no page matched, and it equals
    // no valid index.
    static std::size_t Current(CSheetSetup& sheet) {
        for (std::size_t i = 0; i < sheet.PageCount(); ++i) {
            if (sheet.GetCurrentPage() == sheet.Page(i)) {
                return i;
            }
        }
        return sheet.PageCount();
    }

    test::TempDir home;
    test::TempDir source;
    test::ScopedEnv env;
    test::ScriptedSetupUi ui;
    SetupFolders folders;
};

// No License.txt is written here, so the wizard cannot go on to the licence page. The list holds
// no Cancel: the wizard has to end by itself after Next.
TEST_F(SetupWizardTest, AMissingLicenceEndsTheWizardAndInstallsNothing) {
    RunWith({Expect([](CSheetSetup& sheet) { EXPECT_EQ(sheet.Panel().Prompt(), "Welcome"); }),
             Press(wxID_FORWARD)});
    EXPECT_EQ(ui.shown, (std::vector<std::string>{std::string(Text(SetupText::LicenseMissing))}));
    EXPECT_FALSE(platform::FileExists(home.File("data/Orbly")));
    EXPECT_FALSE(platform::FileExists(folders.UninstallFolder() + "Setup.ins"));
}

// The pages visited are 0, 1, 0, 1, 2, 3, 3, 2 and then Cancel; the repeated 3 is the page held
// back by the empty name.
TEST_F(SetupWizardTest, TheLicencePagesButtonsAndTheNameCheck) {
    WriteFile(source.File("License.txt"), "Terms\r\nMore terms\r\n");
    wxString next;
    wxString cancel;
    const auto labels = [](CSheetSetup& sheet) {
        return sheet.FindWindow(wxID_FORWARD)->GetLabel() + "|" +
               sheet.FindWindow(wxID_CANCEL)->GetLabel();
    };
    RunWith({
        Expect([&](CSheetSetup& sheet) {
            next = sheet.FindWindow(wxID_FORWARD)->GetLabel();
            cancel = sheet.FindWindow(wxID_CANCEL)->GetLabel();
            EXPECT_EQ(sheet.GetTitle(), "Welcome to the setup program");
        }),
        Press(wxID_FORWARD),
        Expect([&](CSheetSetup& sheet) {
            EXPECT_EQ(Current(sheet), 1u);
            EXPECT_EQ(sheet.GetTitle(), "Software License Agreement");
            EXPECT_EQ(labels(sheet), "&Yes|&No");
            EXPECT_EQ(sheet.Panel().Prompt(), "The licence");
            auto* text = wxDynamicCast(sheet.FindWindow(CPgLiscence2::kEdit), wxTextCtrl);
            EXPECT_EQ(text->GetValue(), "Terms\nMore terms\n");
        }),
        Press(wxID_BACKWARD),
        Expect([&](CSheetSetup& sheet) {
            EXPECT_EQ(Current(sheet), 0u);
            EXPECT_EQ(labels(sheet), next + "|" + cancel);
        }),
        Press(wxID_FORWARD),
        Press(wxID_FORWARD),  // "&Yes"
        Expect([&](CSheetSetup& sheet) {
            EXPECT_EQ(Current(sheet), 2u);
            EXPECT_EQ(labels(sheet), next + "|" + cancel);
            // A script with two prompts: the credit line from here on.
            EXPECT_EQ(sheet.Panel().Prompt(), wxString(" ") + kMakerLocation);
        }),
        Press(wxID_FORWARD),
        Press(wxID_FORWARD),  // an empty name keeps the page
        Expect([&](CSheetSetup& sheet) {
            EXPECT_EQ(Current(sheet), 3u);
            EXPECT_EQ(ui.shown,
                      (std::vector<std::string>{std::string(Text(SetupText::EnterName))}));
        }),
        Press(wxID_BACKWARD),  // going back is always allowed
        Expect([&](CSheetSetup& sheet) {
            EXPECT_EQ(Current(sheet), 2u);
            EXPECT_EQ(ui.shown.size(), 1u);
        }),
        Press(wxID_CANCEL),
    });
    EXPECT_EQ(ui.shown.back(), Text(SetupText::Cancelled));
    EXPECT_FALSE(platform::FileExists(home.File("data/Orbly")));
}

// Three presses lead from page 0 to the name on page 3. The destination follows on 4, the menu
// folder on 5 and the summary on 6.
TEST_F(SetupWizardTest, TheWizardInstallsWhatItCollected) {
    WriteFile(source.File("License.txt"), "Terms\n");
    ui.folders = {home.File("Programs")};
    RunWith({
        Press(wxID_FORWARD), Press(wxID_FORWARD), Press(wxID_FORWARD),
        Expect([](CSheetSetup& sheet) {
            // ChangeValue sends no text event, so the page has to read the field itself when it is
            // left.
            wxDynamicCast(sheet.FindWindow(CPgUserInfo4::kName), wxTextCtrl)->ChangeValue("Ann");
        }),
        Press(wxID_FORWARD), Expect([&](CSheetSetup& sheet) {
            EXPECT_EQ(sheet.Values().destination, home.File("data/Orbly/"));
            test::Click(sheet.FindWindow(CPgDestination5::kBrowse));
            // The program's own folder name is added to the picked folder: Programs becomes
            // Programs/Orbly/.
            EXPECT_EQ(sheet.Values().destination, home.File("Programs/Orbly/"));
        }),
        Press(wxID_FORWARD), Expect([](CSheetSetup& sheet) {
            // One folder of the menu: a path is refused.
            wxDynamicCast(sheet.FindWindow(CPgSelectFolder6::kName), wxTextCtrl)
                ->ChangeValue("../Elsewhere");
        }),
        Press(wxID_FORWARD), Expect([&](CSheetSetup& sheet) {
            EXPECT_EQ(Current(sheet), 5u);
            EXPECT_EQ(ui.shown.back(), Text(SetupText::EnterFolderName));
            wxDynamicCast(sheet.FindWindow(CPgSelectFolder6::kName), wxTextCtrl)
                ->ChangeValue("Office");
        }),
        Press(wxID_FORWARD), Expect([](CSheetSetup& sheet) {
            const wxString summary =
                wxDynamicCast(sheet.FindWindow(CPgStartCopying7::kSummary), wxTextCtrl)->GetValue();
            EXPECT_NE(summary.find("Name:       Ann"), wxString::npos);
            EXPECT_NE(summary.find("\n     Office"), wxString::npos);
        }),
        Press(wxID_FORWARD),  // Finish
    });
    EXPECT_TRUE(platform::FileExists(home.File("Programs/Orbly/Readme.txt")));
    EXPECT_TRUE(
        platform::FileExists(folders.programsDirectory + "Office/Uninstall Orbly 1.2.desktop"));
    // The log is read back from disk into a fresh object, whose path has to be set before Read.
    CInstallLog log;
    log.strLogPath = folders.UninstallFolder() + "Setup.ins";
    log.Read();
    EXPECT_TRUE(log.bInstalled);
    EXPECT_EQ(log.strDestination, home.File("Programs/Orbly/"));
}

}  // namespace
}  // namespace orbly::setup
