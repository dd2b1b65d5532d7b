// Dialing from the main window: the sample book's contact through a modem on a pseudo-terminal,
// the redial offer, and the quick dialer.
#include <wx/button.h>
#include <wx/textctrl.h>

#include "core/Assistants.h"
#include "dialer/Phonebook.h"
#include "dialer/ui/Dialer.h"
#include "dialer/ui/DlgDialer.h"
#include "dialer/ui/DlgRedail.h"
#include "shell/ShellFixture.h"
#include "support/FakeModem.h"
#include "support/WindowWatcher.h"
#include "widgets/AutoCompleteCombo.h"

namespace orbly::test {
namespace {

using namespace std::chrono_literals;

class DialerShellTest : public ShellTest {
protected:
    void UseModem(const CFakeModem& modem) {
        WriteFile(dialer::PhonebookPath(),
                  "[OB]\nDevice=" + modem.Device() + "\nInit=ATZ\nInit=ATE0V1\n");
    }
    std::string VoiceText() {
        return Frame().FormView()->ValueField(FieldType::Voice)->GetValue().utf8_string();
    }
};

TEST_F(DialerShellTest, DialsTheContactAndRedialsTheEditedNumber) {
    CFakeModem modem({ModemRule{"ATD*", "BUSY", 200ms}});
    UseModem(modem);
    NotFirstRun();
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    ASSERT_TRUE(Tree().SelectItemData(101));  // Dr. Anna Berg, +1 555 0142
    Pump();

    int redialOffers = 0;
    std::vector<std::string> offered;
    CWindowWatcher watcher([&] {
        auto* redial = ShownWindow<dialer::CDlgRedail>();
        if (redial == nullptr || !redial->IsModal()) {
            return false;
        }
        offered.push_back(redial->Number());
        if (++redialOffers == 1) {
            static_cast<wxTextCtrl*>(redial->FindWindow(dialer::CDlgRedail::kNumber))
                ->SetValue("555 0100");
            Click(redial->FindWindow(dialer::CDlgRedail::kRedial));
            return false;
        }
        Click(redial->FindWindow(dialer::CDlgRedail::kCancel));
        return true;
    });
    EXPECT_TRUE(Frame().ExecuteCommand(cmd::ID_DIAL));
    EXPECT_TRUE(watcher.Done());
    EXPECT_EQ(offered, (std::vector<std::string>{"+1 555 0142", "555 0100"}));
    // The edited number was dialed and stays in the form's field.
    EXPECT_EQ(VoiceText(), "555 0100");
    const auto heard = modem.Lines();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "ATDT0015550142"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "ATDT5550100"), heard.end());
    EXPECT_TRUE(modem.WaitForCloses(2, 2s));
}

TEST_F(DialerShellTest, AMenuDialsTheChosenNumberAndLeavesTheFormAlone) {
    CFakeModem modem({ModemRule{"ATD*", "BUSY", 100ms}});
    UseModem(modem);
    NotFirstRun();
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    ASSERT_TRUE(Tree().SelectItemData(101));
    Pump();
    CWindowWatcher cancel([] {
        auto* redial = ShownWindow<dialer::CDlgRedail>();
        if (redial == nullptr || !redial->IsModal()) {
            return false;
        }
        static_cast<wxTextCtrl*>(redial->FindWindow(dialer::CDlgRedail::kNumber))->SetValue("1");
        Click(redial->FindWindow(dialer::CDlgRedail::kRedial));
        return true;
    });
    CWindowWatcher hangUp([&cancel] {
        auto* dialer = ShownWindow<dialer::CDialer>();
        // The first call runs into the busy line; the redialed one is hung up.
        if (!cancel.Done() || dialer == nullptr ||
            !dialer->FindWindow(dialer::CDialer::kTalk)->IsEnabled()) {
            return false;
        }
        Click(dialer->FindWindow(dialer::CDialer::kHangUp));
        return true;
    });
    // "Call" > the second number of the contact's menu.
    EXPECT_TRUE(Frame().ExecuteCommand(InfoFor(Assistant::Dialer).firstValueCommand + 1));
    EXPECT_TRUE(hangUp.Done());
    EXPECT_TRUE(modem.WaitForLine("ATDT0015550199", 2s));
    EXPECT_TRUE(modem.WaitForLine("ATDT1", 2s));
    EXPECT_EQ(VoiceText(), "+1 555 0142");  // neither the chosen nor the redialed number
}

TEST_F(DialerShellTest, TheQuickDialerDialsNumbersOfNoContact) {
    CFakeModem modem({ModemRule{"ATD*", ""}});  // it rings until the user hangs up
    UseModem(modem);
    NotFirstRun();
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    views::COBFormView& form = *Frame().FormView();

    // No voice number: Dial opens the quick dialer and checks its menu item.
    Frame().ExecuteCommand(cmd::ID_NEW_CONTACT);
    Frame().ExecuteCommand(cmd::ID_DIAL);
    ASSERT_NE(form.Dial().QuickDialer(), nullptr);
    EXPECT_TRUE(form.Dial().QuickDialer()->IsShown());
    EXPECT_TRUE(Frame().GetCommandState(cmd::ID_QUICK_DIALER).checked);
    Frame().ExecuteCommand(cmd::ID_QUICK_DIALER);
    EXPECT_FALSE(form.Dial().QuickDialer()->IsShown());
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_QUICK_DIALER).checked);
    Frame().ExecuteCommand(cmd::ID_QUICK_DIALER);
    EXPECT_TRUE(form.Dial().QuickDialer()->IsShown());

    // It follows the contact shown.
    ASSERT_TRUE(Tree().SelectItemData(117));
    Pump();
    EXPECT_EQ(form.Dial().QuickDialer()->Number(), "+44 20 7946 0321");

    // Its own number is dialed through the form, whose field gets its text back.
    form.Dial().QuickDialer()->SetNumber("555 7777");
    CWindowWatcher hangUp([] {
        auto* dialer = ShownWindow<dialer::CDialer>();
        if (dialer == nullptr || !dialer->FindWindow(dialer::CDialer::kTalk)->IsEnabled()) {
            return false;
        }
        Click(dialer->FindWindow(dialer::CDialer::kHangUp));
        return true;
    });
    Click(form.Dial().QuickDialer()->FindWindow(dialer::CDlgDialer::kDial));
    EXPECT_TRUE(hangUp.Done());
    EXPECT_EQ(VoiceText(), "+44 20 7946 0321");
    EXPECT_TRUE(modem.WaitForLine("ATDT5557777", 2s));
    EXPECT_TRUE(modem.WaitForCloses(1, 2s));

    // Its close box hides it and clears the check mark.
    form.Dial().QuickDialer()->Close();
    EXPECT_FALSE(Frame().GetCommandState(cmd::ID_QUICK_DIALER).checked);
}

}  // namespace
}  // namespace orbly::test
