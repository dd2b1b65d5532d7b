// The dialer's windows with a modem on a pseudo-terminal: the dialing window through its real
// modal loop, the redial dialog's countdown and settings, the quick dialer's keypad.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/Settings.h"
#include "core/StringTable.h"
#include "dialer/ModemLine.h"
#include "dialer/ui/Dialer.h"
#include "dialer/ui/DlgDialer.h"
#include "dialer/ui/DlgRedail.h"
#include "platform/Paths.h"
#include "support/FakeModem.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "support/WindowWatcher.h"

namespace orbly::dialer {
namespace {

using namespace std::chrono_literals;
using test::CFakeModem;
using test::CWindowWatcher;
using test::ModemRule;

// Scripted answers; reports from the modem's worker reach the window through the event loop.
class LoopUi : public test::ScriptedUi {
public:
    // CallAfter queues the task, so it runs in a later turn of the event loop and never inside
    // this call. A test that wants to see a late report has to let the loop run first.
    void RunLater(std::function<void()> task) override { wxTheApp->CallAfter(std::move(task)); }
    void ShowStatusMessage(const std::string& text, bool) override { statuses.push_back(text); }
    std::vector<std::string> statuses;
};

// Gives each test its own home, phonebook path and lock folder, all inside one temporary folder.
// The modem line belongs to the fixture and not to a dialog, so a test can still call
// line.Finish() after the dialing window is gone.
class DialerWindowsTest : public ::testing::Test {
protected:
    // The home is redirected first, so that the configuration folder is looked up and made with
    // the test's environment already in place.
    DialerWindowsTest() {
        env.UseHome(dir.Path());
        // The toolkit finds its icons and the file-type database in the system's data folders.
        env.Set("XDG_DATA_DIRS", dir.File("system") + ":/usr/local/share:/usr/share");
        platform::MakeDirectories(platform::ConfigDirectory());
        environment.phonebookPath = dir.File("phonebook");
        environment.lockFolder = dir.Path();
    }
    // Writes a phonebook whose one entry points at the fake modem. Its single Init string is the
    // ATZ that the tests expect as the first line sent, and its timeout of 5 seconds is the limit
    // that the timing checks must stay well below.
    void UseModem(const CFakeModem& modem) {
        test::WriteFile(environment.phonebookPath,
                        "[OB]\nDevice=" + modem.Device() + "\nInit=ATZ\nDialTimeout=5\n");
    }
    // Runs one call through the real modal window and returns its result. The watcher passes the
    // window to `step` only while it is modal; a step returns false to be called again and true
    // when its work is done. The watcher is declared after the dialer and so destroyed before it,
    // which keeps its lambda from referring to a window that is gone.
    int Dial(const std::string& number, std::function<bool(CDialer&)> step) {
        CDialer dialer(nullptr, ui, line, environment, [] { return false; });
        CWindowWatcher watcher([&dialer, &step] { return dialer.IsModal() && step(dialer); });
        return dialer.DialNumber(number);
    }
    static wxString Status(CDialer& dialer) {
        return static_cast<wxStaticText*>(dialer.FindWindow(CDialer::kStatus))->GetLabel();
    }

    test::TempDir dir;
    test::ScopedEnv env;
    LoopUi ui;
    dialer::CModemLine line;
    dialer::DialEnvironment environment;
};

TEST_F(DialerWindowsTest, ABusyLineEndsTheWindowForARedial) {
    // The 300 ms before BUSY keep the window in its dialing state for a while, so that the watcher
    // has a chance to look at it.
    CFakeModem modem({ModemRule{"ATD*", "BUSY", 300ms}});
    UseModem(modem);
    std::string title;
    bool talkBeforeDialing = false;
    const int result = Dial("555-1234", [&](CDialer& dialer) {
        title = dialer.GetTitle().utf8_string();
        // The step runs many times, so a wrong state is remembered in a flag and judged once after
        // the window has closed.
        if (!dialer.Progress().talkEnabled && dialer.FindWindow(CDialer::kTalk)->IsEnabled()) {
            talkBeforeDialing = true;
        }
        // Enter neither closes the window nor presses a button.
        wxKeyEvent enter(wxEVT_CHAR_HOOK);
        enter.m_keyCode = WXK_RETURN;
        dialer.GetEventHandler()->ProcessEvent(enter);
        // The step never reports that it is done, so only the modem's BUSY can end the window.
        return false;
    });
    EXPECT_EQ(result, dialer::kDialLineBusy);
    EXPECT_FALSE(talkBeforeDialing);
    EXPECT_EQ(title, "Dialing");
    // Every state reaches the status line; the window may show one too briefly to be seen by
    // the watcher on a busy machine.
    EXPECT_NE(std::find(ui.statuses.begin(), ui.statuses.end(), "Connecting Device"),
              ui.statuses.end());
    EXPECT_EQ(ui.statuses.back(), "Disconnected");
    // Finish comes before the modem's lines are read, because the closing ATH0 is expected among
    // them.
    line.Finish();
    // The hyphen of "555-1234" is dropped, and ATDT stands before the number because this
    // phonebook entry sets no DialPrefix.
    EXPECT_EQ(modem.Lines(), (std::vector<std::string>{"ATZ", "ATDT5551234", "ATH0"}));
}

TEST_F(DialerWindowsTest, TalkPutsTheModemOnHookAtOnce) {
    CFakeModem modem({ModemRule{"ATD*", ""}});  // it rings
    UseModem(modem);
    CFakeModem::Clock::time_point talked{};
    const int result = Dial("5551234", [&](CDialer& dialer) {
        wxWindow* talk = dialer.FindWindow(CDialer::kTalk);
        // Talk is disabled at first, so the step asks to be called again until the button can be
        // pressed.
        if (!talk->IsEnabled()) {
            return false;
        }
        // The time is taken just before the click, so the measured delay includes the handling of
        // the click itself.
        talked = CFakeModem::Clock::now();
        test::Click(talk);
        return true;
    });
    EXPECT_EQ(result, dialer::kDialCancelled);
    // The close is waited for, as the port may still be open when the window returns. ASSERT also
    // protects the reading of Closes()[0] below.
    ASSERT_TRUE(modem.WaitForCloses(1, 2s));
    // One second is far below the entry's timeout of 5 seconds, so a call that merely ran out of
    // time could not pass for one ended by the click.
    EXPECT_LT(modem.Closes()[0] - talked, 1s);
    EXPECT_EQ(modem.Lines().back(), "ATH0");
    // Nothing of the call reaches anybody afterwards.
    const auto statuses = ui.statuses.size();
    // Yield runs the pending events. A report still queued through RunLater would be delivered
    // here and raise the count.
    wxTheApp->Yield();
    EXPECT_EQ(ui.statuses.size(), statuses);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DialerWindowsTest, ABusyModemIsSaidAndNotRedialed) {
    CFakeModem modem(std::vector<ModemRule>{});
    UseModem(modem);
    // Plays another program that holds the modem. O_NOCTTY keeps the pseudo-terminal from becoming
    // the controlling terminal of the test process.
    const int other = open(modem.Device().c_str(), O_RDWR | O_NOCTTY);
    // A flock lock belongs to the open file description, so it also conflicts with a second open
    // in the same process. LOCK_NB makes a failure show at once instead of blocking the test.
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // The step does nothing, so the window has to close by itself. The result is kDialCancelled
    // and not kDialLineBusy, which the busy line above gives and which would lead to a redial.
    EXPECT_EQ(Dial("5551234", [](CDialer&) { return false; }), dialer::kDialCancelled);
    close(other);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, LoadString(StringId::DialModemBusy));
    EXPECT_TRUE(modem.Lines().empty());
}

TEST_F(DialerWindowsTest, NoEntryLeavesTheWindowOpenForHangUpToClose) {
    test::WriteFile(environment.phonebookPath, "; no entries yet\n");
    bool checked = false;
    const int result = Dial("5551234", [&](CDialer& dialer) {
        // Wait until the message has been shown; before that, the state of the buttons proves
        // nothing.
        if (ui.shown.empty()) {
            return false;
        }
        checked = true;
        EXPECT_FALSE(dialer.FindWindow(CDialer::kTalk)->IsEnabled());
        // Hang Up (and Escape, which presses it) closes the window from the keyboard.
        EXPECT_TRUE(dialer.FindWindow(CDialer::kHangUp)->IsEnabled());
        dialer.Close();  // the close box
        return true;
    });
    // Without this flag the checks inside the step could be left out unnoticed if the window
    // closed before the message came.
    EXPECT_TRUE(checked);
    EXPECT_EQ(result, dialer::kDialCancelled);
    EXPECT_EQ(ui.shown[0].text, LoadString(StringId::DialNoEntry));
}

TEST_F(DialerWindowsTest, RedialDialogCountsDownAndKeepsItsSettings) {
    CSettings settings(dir.File("ob.opt"));
    settings.bAutoRedial = 1;
    settings.nRedialSeconds = 0;  // a stored 0 opens as 6
    {
        CDlgRedail dialog(nullptr, settings, "555 1234");
        // ShowModal would normally send the init event. This dialog is never shown, so the test
        // sends it by hand.
        dialog.InitDialog();
        auto* interval = static_cast<wxSpinCtrl*>(dialog.FindWindow(CDlgRedail::kInterval));
        auto* status = static_cast<wxStaticText*>(dialog.FindWindow(CDlgRedail::kStatus));
        EXPECT_EQ(interval->GetValue(), 6);
        // The stored auto-redial runs at once; each second's timer event counts down.
        EXPECT_TRUE(dialog.SecondTimer().IsRunning());
        EXPECT_EQ(dialog.RedialTimer().GetInterval(), 6000);
        for (const char* expected : {"Orbly will dial the number after 6 seconds",
                                     "Orbly will dial the number after 5 seconds"}) {
            // The event carries the timer's own id, so it reaches the same handler as a real tick
            // without a wait of a second. The first tick announces 6 and the second 5.
            wxTimerEvent tick(dialog.SecondTimer());
            dialog.GetEventHandler()->ProcessEvent(tick);
            EXPECT_EQ(status->GetLabel(), expected);
        }
        // Unticked: the timers stop and the hint comes back.
        auto* box = static_cast<wxCheckBox*>(dialog.FindWindow(CDlgRedail::kAutoRedial));
        box->SetValue(false);
        // SetValue on a wxCheckBox sends no event, so the click's event is made here.
        // wxTextCtrl::SetValue does send one, which is why the number field below needs no such
        // help.
        wxCommandEvent toggled(wxEVT_CHECKBOX, CDlgRedail::kAutoRedial);
        box->GetEventHandler()->ProcessEvent(toggled);
        EXPECT_FALSE(dialog.SecondTimer().IsRunning());
        EXPECT_EQ(status->GetLabel(), "Click \"Auto redial check box\" to enable auto-redialing");
        // An empty number cannot be redialed.
        auto* number = static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgRedail::kNumber));
        wxWindow* redial = dialog.FindWindow(CDlgRedail::kRedial);
        EXPECT_TRUE(redial->IsEnabled());
        number->SetValue("");
        EXPECT_FALSE(redial->IsEnabled());
        number->SetValue("555 9999");
        EXPECT_EQ(dialog.Number(), "555 9999");
        interval->SetValue(45);
    }
    // Closing wrote the choice and the interval to the options file.
    CSettings saved(dir.File("ob.opt"));
    saved.Load();
    EXPECT_EQ(saved.bAutoRedial, 0);
    EXPECT_EQ(saved.nRedialSeconds, 45);
}

TEST_F(DialerWindowsTest, TheCountdownRedials) {
    CSettings settings(dir.File("ob.opt"));
    settings.bAutoRedial = 1;
    settings.nRedialSeconds = 6;
    CDlgRedail dialog(nullptr, settings, "5551234");
    CWindowWatcher watcher([&dialog] {
        // The event must wait for the modal loop, since it is ShowModal's return value that is
        // tested.
        if (!dialog.IsModal()) {
            return false;
        }
        // Stands for the end of the 6 seconds, so the test need not wait for them.
        wxTimerEvent due(dialog.RedialTimer());
        dialog.GetEventHandler()->ProcessEvent(due);
        return true;
    });
    EXPECT_EQ(dialog.ShowModal(), dialer::kRedialNow);
}

TEST_F(DialerWindowsTest, QuickDialerKeysTypeAtTheCaret) {
    std::vector<std::string> dialed;
    bool closed = false;
    // Made with new because wxWidgets windows are ended with Destroy(), as at the end of this
    // test. Both callbacks refer to locals of the test.
    auto* keypad = new CDlgDialer(
        nullptr, [&dialed](const std::string& n) { dialed.push_back(n); },
        [&closed] { closed = true; });
    wxTextCtrl* number = keypad->NumberField();
    number->ChangeValue("12345");
    number->SetSelection(1, 3);                             // "23"
    // The digit ids follow one another from kOne, so kOne + 8 is the 9. It replaces the selected
    // "23", giving "1945" with the caret at 2; the # then goes in at the caret, giving "19#45"
    // with the caret at 3.
    test::Click(keypad->FindWindow(CDlgDialer::kOne + 8));  // "&9"
    test::Click(keypad->FindWindow(CDlgDialer::kHash));
    EXPECT_EQ(keypad->Number(), "19#45");
    EXPECT_EQ(number->GetInsertionPoint(), 3);
    test::Click(keypad->FindWindow(CDlgDialer::kDial));
    EXPECT_EQ(dialed, (std::vector<std::string>{"19#45"}));
    number->ChangeValue("");
    test::Click(keypad->FindWindow(CDlgDialer::kDial));  // nothing to dial
    EXPECT_EQ(dialed.size(), 1u);
    keypad->Show();
    keypad->Close();  // the close box hides it and says so
    EXPECT_TRUE(closed);
    EXPECT_FALSE(keypad->IsShown());
    keypad->Detach();
    keypad->Destroy();
}

}  // namespace
}  // namespace orbly::dialer
