/*
 * Runs whole starts of the program inside the test process and checks the window, the opened book
 * and the files each start leaves behind. A test prepares files and stored settings before
 * Start(), because start-up reads them, and a Stop() followed by another Start() shows what was
 * carried over. Two tests also spawn the built binary, which gets this process's environment and
 * so works with the same test folders.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include <wx/msgdlg.h>

#include "banner/ui/DlgAdsExpired.h"
#include "banner/ui/URLButton.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Shortcut.h"
#include "shell/ShellFixture.h"
#include "support/WindowWatcher.h"

namespace orbly::test {
namespace {

// A free function cannot reach the fixture's protected App(), so it casts wxTheApp itself. The
// lookup starts at the directory the tree view holds, and a handle of 0 means that the contact has
// no node there.
bool TreeShows(std::uint32_t contact) {
    app::COBApp& app = *static_cast<app::COBApp*>(wxTheApp);
    return app.Doc().Directory().GetHandleFromItemData(app.Frame()->TreeView()->Directory(),
                                                       contact) != 0;
}

TEST_F(ShellTest, FirstRunOpensTheSampleBookAndDoesTheFirstRunSteps) {
    const std::string sample = SampleInProgramDir();
    // Start() hands this value to the message box it expects, so it must be set first. With the
    // default, wxID_NO, the start-up link checked below would not be made.
    autostartAnswer = wxID_YES;
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().Doc().GetPathName(), sample);
    EXPECT_TRUE(TreeShows(101));
    EXPECT_TRUE(Frame().IsShown());
    // Start() took the first-run path because this value read 1; at 0 the next start skips those
    // dialogs.
    EXPECT_EQ(StoredFirstExec(), 0);
    const app::AppInfo& info = App().Info();
    EXPECT_TRUE(platform::FileExists(platform::CShortcut::DesktopFileName(info.strStartupLink)));
    EXPECT_TRUE(platform::FileExists(platform::CShortcut::DesktopFileName(info.strProgramsLink)));
    // The optional stays empty unless the sheet opened, so this checks both that it appeared and
    // which kind it was.
    EXPECT_EQ(firstRunSheet, options::ConfigSheet::Wizard);  // after the disclaimer
}

TEST_F(ShellTest, TheBannerShowsTheShippedAdvertisementsOrTheExpiredState) {
    NotFirstRun();
    ASSERT_TRUE(Start());
    banner::CURLButton* banner = Frame().FormView()->Banner();
    EXPECT_TRUE(banner->IsShown());
    EXPECT_TRUE(banner->IsRotating());
    EXPECT_TRUE(banner->ShowsPicture());
    EXPECT_EQ(banner->Marquee(), nullptr);
    EXPECT_EQ(ShownWindow<banner::CDlgAdsExpired>(), nullptr);
    // The advertisements are looked for during start-up, so the file is removed between two runs
    // and not under a running window.
    Stop();

    std::filesystem::remove(program + "OBAds.vad");
    ASSERT_TRUE(Start());
    // The banner belonged to the window that Stop() closed, so the old pointer must not be used
    // and is fetched again from the new one.
    banner = Frame().FormView()->Banner();
    EXPECT_NE(banner->Marquee(), nullptr);
    EXPECT_FALSE(banner->IsRotating());
    auto* dialog = ShownWindow<banner::CDlgAdsExpired>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Advertisements Expired");
    // Start() expects no dialog here and returns while this one is still open, which works only
    // because it is modeless.
    EXPECT_FALSE(dialog->IsModal());
    dialog->Destroy();
}

TEST_F(ShellTest, FirstRunWithoutTheSampleBookShowsAnEmptyBook) {
    // No sample was copied into the program folder, which is the one difference in set-up from the
    // first test that matters for the book.
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().Doc().GetPathName(), "");
    // The question about the desktop session was answered No.
    EXPECT_FALSE(
        platform::FileExists(platform::CShortcut::DesktopFileName(App().Info().strStartupLink)));
    EXPECT_EQ(App().Doc().Contacts().Count(), 0u);
    EXPECT_EQ(Frame().GetTitle(), "Orbly 1.2 Untitled");
}

TEST_F(ShellTest, TheLastBookReopensButTheCommandLineWins) {
    NotFirstRun();
    const std::string last = dir.File("last.adr");
    const std::string named = dir.File("named.adr");
    std::filesystem::copy_file(ORBLY_SAMPLE_BOOK, last);
    std::filesystem::copy_file(ORBLY_SAMPLE_BOOK, named);
    {
        CSettings settings;
        // Loading first keeps the other options as they are, since Save() writes the whole object
        // and only the last file is meant to change.
        settings.Load();
        settings.strLastFile = last;
        settings.Save();
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().Doc().GetPathName(), last);
    Stop();
    // Both files are copies of one book, so only the path tells them apart. The stored last file
    // still competes with the argument here.
    ASSERT_TRUE(Start({named}));
    EXPECT_EQ(App().Doc().GetPathName(), named);
}

TEST_F(ShellTest, AnUnreadableBookIsReportedAndAnEmptyBookShown) {
    NotFirstRun();
    const std::string bad = dir.File("bad.adr");
    WriteFile(bad, "this is not an address book");
    bool ok = false;
    // This is not a first run, so Start() sets up no expectations of its own and the message box
    // raised during start-up is answered by this one.
    wxTEST_DIALOG(ok = Start({bad}), wxExpectModal<wxMessageDialog>(wxID_OK));
    ASSERT_TRUE(ok);
    EXPECT_EQ(App().Doc().GetPathName(), "");
    EXPECT_EQ(App().Doc().Contacts().Count(), 0u);
    EXPECT_TRUE(Frame().IsShown());
}

TEST_F(ShellTest, AMissingSplashPictureEndsStartUp) {
    std::filesystem::remove(program + "splash.jpg");
    // Starts as true so that the false checked below can only come from InitInstance().
    bool ok = true;
    // NotFirstRun() was not called, yet a single message box is expected: start-up has to give up
    // before it reaches the disclaimer. Start() would wait for the first-run dialogs, so
    // InitInstance() is called directly.
    wxTEST_DIALOG(ok = App().InitInstance({}), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_FALSE(ok);
    EXPECT_EQ(App().Frame(), nullptr);
    // Start() never set the started flag, so the fixture's Stop() will do nothing and the clean-up
    // has to happen here.
    App().ExitInstance();
}

TEST_F(ShellTest, ASecondInstanceReopensNothingAndEndsWhenClosed) {
    NotFirstRun();
    {
        CSettings settings;
        settings.Load();
        // A last book is stored so that the empty path checked later shows that the second
        // instance ignored it.
        settings.strLastFile = SampleInProgramDir();
        settings.Save();
    }
    // The first instance is the real program, started as a user starts it.
    const std::string lock = platform::ConfigDirectory() + "Orbly Class";
    // The lambda returns a value, and ASSERT macros work only in functions returning void, so a
    // failed spawn is reported with EXPECT.
    const pid_t first = [&] {
        pid_t pid = 0;
        std::string binary = ORBLY_BIN;
        char* argv[] = {binary.data(), nullptr};
        EXPECT_EQ(::posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv, environ), 0);
        return pid;
    }();
    // Waits up to 100 times 50 ms, 5 s, for the lock file. Starting earlier could make this
    // process the first instance.
    for (int i = 0; i < 100 && !platform::FileExists(lock); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(platform::FileExists(lock));

    ASSERT_TRUE(Start());
    EXPECT_FALSE(App().IsFirstInstance());
    EXPECT_EQ(App().Doc().GetPathName(), "");
    EXPECT_TRUE(Frame().IsShown());
    CloseBox();
    EXPECT_EQ(App().Frame(), nullptr) << "a secondary instance ends when its window closes";

    // The first instance is ended; one that does not end on SIGTERM is killed, so that the test
    // reports it instead of waiting for ever.
    ::kill(first, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, so the loop ends on its process
    // id, on an error or after about 5 s.
    for (int i = 0; i < 100 && (ended = ::waitpid(first, &status, WNOHANG)) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (ended == 0) {
        ::kill(first, SIGKILL);
        ::waitpid(first, &status, 0);
        ADD_FAILURE() << "the first instance did not end on SIGTERM";
    }
}

TEST_F(ShellTest, WithoutATrayClosingEndsTheProgramAndTheNextStartOpensTheLastBook) {
    // No notification area here: the window could not be brought back from a tray icon.
    NotFirstRun();
    const std::string book = SampleInProgramDir();
    ASSERT_TRUE(Start({book}));
    ASSERT_TRUE(App().IsFirstInstance());
    CloseBox();
    EXPECT_EQ(App().Frame(), nullptr);
    App().ExitInstance();
    // Keeps the fixture's Stop() from calling ExitInstance() a second time should the test end
    // before the next start.
    started = false;

    // A window without a book leaves the last book alone.
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().Doc().GetPathName(), book);
    // Empties the path while the stored last file still names the book, so that closing now would
    // show if it overwrote that entry.
    Frame().ExecuteCommand(cmd::ID_FILE_NEW);
    Pump();
    ASSERT_EQ(App().Doc().GetPathName(), "");
    CloseBox();
    EXPECT_EQ(App().Frame(), nullptr);
    App().ExitInstance();
    started = false;
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().Doc().GetPathName(), book);
    EXPECT_TRUE(Frame().IsShown());
}

// Starts the real program as a user does while this one runs, and waits for it to end while
// this one answers; its exit status, or -1 when it did not end within 20 s.
int LaterStart(const std::vector<std::string>& args) {
    // The strings own the characters that argv points into, so this vector must not change once
    // the pointers are taken.
    std::vector<std::string> words{ORBLY_BIN};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, words[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    for (int i = 0; i < 2000; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // A child ended by a signal has no exit status and also gives -1.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // The later start needs an answer from this process, so events are handled between polls;
        // a blocking waitpid would leave it unanswered.
        wxYield();
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

TEST_F(ShellTest, ALaterStartBringsTheRunningWindowForwardWithTheBookItWasGiven) {
    NotFirstRun();
    const std::string first = SampleInProgramDir();
    const std::string second = dir.File("second.adr");
    std::filesystem::copy_file(ORBLY_SAMPLE_BOOK, second);
    ASSERT_TRUE(Start({first}));
    ASSERT_TRUE(App().IsFirstInstance());
    Frame().Iconize(true);
    Pump();

    // No second window: the later start ends at once, and this window shows its book.
    std::filesystem::current_path(dir.Path());
    // The child inherits the working folder set above, so the bare name means the copy in the test
    // folder. The running window must still end up with its full path.
    EXPECT_EQ(LaterStart({"second.adr"}), 0);
    Pump();
    EXPECT_EQ(App().Doc().GetPathName(), second);
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_FALSE(Frame().IsIconized());

    // Without a book it only brings the window forward.
    Frame().Iconize(true);
    Pump();
    EXPECT_EQ(LaterStart({}), 0);
    // An empty argument list must neither close nor replace the book from the previous step.
    EXPECT_EQ(App().Doc().GetPathName(), second);
    EXPECT_FALSE(Frame().IsIconized());
}

TEST_F(ShellTest, FilesLeftToDeleteAreDeletedAtTheNextStart) {
    NotFirstRun();
    const std::string leftover = program + "banner.tmp";
    WriteFile(leftover, "x");
    ASSERT_TRUE(Start());
    App().FilesToDelete.push_back(leftover);
    Stop();
    // The list in memory is lost with the run, so ending the program writes it to del.txt; the
    // next start deletes the files named there and then the list itself.
    EXPECT_TRUE(platform::FileExists(program + "del.txt"));
    ASSERT_TRUE(Start());
    EXPECT_FALSE(platform::FileExists(leftover));
    EXPECT_FALSE(platform::FileExists(program + "del.txt"));
}

}  // namespace
}  // namespace orbly::test
