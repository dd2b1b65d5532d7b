// The main window under a window manager, as it lives on a desktop: where it reopens, and where
// Save As starts.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <wx/filedlg.h>
#include <wx/taskbar.h>
#include <wx/toolbar.h>

#include <filesystem>

#include "app/MenuLayout.h"
#include "platform/Paths.h"
#include "shell/ShellFixture.h"

namespace orbly::test {
namespace {

class DesktopTest : public ShellTest {
protected:
    void SetUp() override { NotFirstRun(); }

    // Where the window is once the window manager has placed it: wx reports the position it
    // asked for until the manager's answer arrives, so this waits a while in any case.
    static wxPoint Placed() {
        for (int i = 0; i < 40; ++i) {
            Pump(1);
            wxMilliSleep(25);
        }
        return Frame().GetPosition();
    }
};

TEST_F(DesktopTest, TheWindowReopensWhereItWasLeft) {
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    const wxPoint left(321, 234);
    Frame().Move(left);
    ASSERT_EQ(Placed(), left);
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Placed(), left);
}

TEST_F(DesktopTest, TheFirstStartShowsTheWholeFormTheNamesAndEveryToolbar) {
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    Placed();
    views::COBFormView& form = *Frame().FormView();
    EXPECT_GE(form.GetClientSize().x, form.DesignSize().x);
    EXPECT_GE(form.GetClientSize().y, form.DesignSize().y);
    EXPECT_GE(Tree().GetClientSize().x, std::min(Tree().WidthToShowNames(), 360));
    for (const app::ToolbarLayout& layout : app::Toolbars()) {
        const wxToolBar* toolbar = Frame().Toolbar(layout.id);
        EXPECT_GE(toolbar->GetSize().x, toolbar->GetBestSize().x) << layout.name;
    }
    // Made smaller, the form scrolls rather than cutting its fields off.
    Frame().SetSize(500, 380);
    Pump();
    EXPECT_GT(form.GetVirtualSize().y, form.GetClientSize().y);
    int rows = 0;
    form.GetScrollPixelsPerUnit(nullptr, &rows);
    EXPECT_GT(rows, 0);
}

// Notes the folder the Save As dialog starts in, and cancels it.
class SaveAsFolder : public wxExpectModalBase<wxFileDialog> {
public:
    explicit SaveAsFolder(std::string& folder) : m_folder(folder) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        m_folder = dialog->GetDirectory().utf8_string();
        return wxID_CANCEL;
    }

private:
    std::string& m_folder;
};

TEST_F(DesktopTest, SaveAsOfTheSampleBookStartsInTheDocumentsFolder) {
    ASSERT_TRUE(Start({SampleInProgramDir()}));
    std::string folder;
    wxTEST_DIALOG(Frame().ExecuteCommand(cmd::ID_FILE_SAVE_AS), SaveAsFolder(folder));
    EXPECT_TRUE(std::filesystem::equivalent(folder, platform::DocumentsDirectory())) << folder;
    EXPECT_EQ(App().Doc().GetPathName(), program + "Sample Address Book.adr");
}

TEST_F(DesktopTest, ABookNamedFromTheStartingFolderOpens) {
    const std::string book = SampleInProgramDir();
    std::filesystem::create_directories(dir.File("work"));
    std::filesystem::copy_file(book, dir.File("work/mine.adr"));
    // Started from that folder (the program then works in its own folder).
    std::filesystem::current_path(dir.File("work"));
    ASSERT_TRUE(Start({"mine.adr"}));
    EXPECT_EQ(App().Doc().GetPathName(), dir.File("work/mine.adr"));
    EXPECT_GT(App().Doc().Contacts().Count(), 30u);
}

// A notification area, as a desktop panel provides one: trayer, a real system tray.
class NotificationArea {
public:
    NotificationArea() {
        std::string binary = "/usr/bin/trayer";
        char* argv[] = {binary.data(), nullptr};
        EXPECT_EQ(::posix_spawn(&m_pid, binary.c_str(), nullptr, nullptr, argv, environ), 0);
        for (int i = 0; i < 200 && !wxTaskBarIcon::IsAvailable(); ++i) {
            wxMilliSleep(25);
        }
    }
    ~NotificationArea() {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }

private:
    pid_t m_pid = 0;
};

TEST_F(DesktopTest, WithATrayClosingHidesTheWindowUntilExit) {
    const NotificationArea tray;
    ASSERT_TRUE(wxTaskBarIcon::IsAvailable()) << "trayer did not provide a notification area";
    ASSERT_TRUE(Start());
    Frame().ExecuteCommand(cmd::ID_HIDE);
    EXPECT_FALSE(Frame().IsShown());
    EXPECT_EQ(Frame().WinState(), CWindowSettings::kHidden);
    Frame().ExecuteCommand(cmd::ID_TRAY_OPEN);
    EXPECT_TRUE(Frame().IsShown());
    Placed();  // the window manager has mapped the window again
    CloseBox();
    ASSERT_NE(App().Frame(), nullptr);
    EXPECT_FALSE(Frame().IsShown());

    Frame().ExecuteCommand(cmd::ID_APP_EXIT);
    Pump();
    EXPECT_EQ(App().Frame(), nullptr);
    EXPECT_EQ(StoredWinState(), CWindowSettings::kHidden);
    App().ExitInstance();
    started = false;

    // Closed while hidden, it starts hidden again, with only its tray icon.
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Frame().IsShown());
    Frame().ExecuteCommand(cmd::ID_TRAY_OPEN);
    Pump();
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_EQ(StoredWinState(), CWindowSettings::kShowNormal);
}

}  // namespace
}  // namespace orbly::test
