/*
 * Checks the rules the program follows as it starts and closes: which leftover files it may
 * delete, where its desktop entries go, which address book it opens, and whether closing hides the
 * window or ends the program. The fixture gives its tests a temporary home and a scripted UI, so
 * the folders the rules look up lie in a directory of the test's own. The last two tests need no
 * such home; one of them passes messages through a real socket, from a sending thread to a
 * listener polled by the test.
 */
#include "app/StartupRules.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/File.h"
#include "platform/InstanceChannel.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace orbly::app {
namespace {

// Members are destroyed in reverse order, so the environment object goes before the directory it
// points to. Keep dir first: the constructor body also needs both it and env ready.
class StartupRules : public testing::Test {
protected:
    StartupRules() { env.UseHome(dir.Path()); }
    test::TempDir dir;
    test::ScopedEnv env;
    test::ScriptedUi ui;
};

TEST_F(StartupRules, PendingDeletionsStopAtTheFirstFailure) {
    // The file "two" is listed below but not created, so deleting it is the step that fails.
    for (const char* name : {"one", "three"}) {
        test::WriteFile(dir.File(name), "x");
    }
    const std::string list = dir.File("del.txt");
    WritePendingDeletions(list, {dir.File("one"), dir.File("two"), dir.File("three")});
    EXPECT_EQ(test::ReadFile(list),
              dir.File("one") + "\n" + dir.File("two") + "\n" + dir.File("three") + "\n");
    // The second argument names the folders in which deleting is allowed, written with a closing
    // slash.
    DeletePendingFiles(list, {dir.Path() + "/"});
    EXPECT_FALSE(platform::FileExists(dir.File("one")));
    EXPECT_TRUE(platform::FileExists(dir.File("three")));  // after the failure: left
    // The list goes even though "three" was left, so a later start does not try again.
    EXPECT_FALSE(platform::FileExists(list));

    // With nothing to delete, no list file is written at all.
    WritePendingDeletions(list, {});
    EXPECT_FALSE(platform::FileExists(list));
}

TEST_F(StartupRules, PendingDeletionsStayInsideTheProgramsOwnFolders) {
    const std::string own = dir.File("own") + "/";
    std::filesystem::create_directories(own);
    std::filesystem::create_directories(dir.File("elsewhere"));
    const std::string book = dir.File("elsewhere/book.adr");
    test::WriteFile(book, "x");
    ::chmod(book.c_str(), 0444);
    std::filesystem::create_symlink(book, own + "link");
    test::WriteFile(own + "banner.tmp", "x");
    const std::string list = own + "del.txt";
    // The first four entries are refused for different reasons: a path outside, a link inside that
    // leads out, a path that begins with the allowed folder but climbs out through "..", and a
    // relative name. banner.tmp comes last on purpose: a refused entry is skipped, unlike a failed
    // deletion, which ends the run.
    WritePendingDeletions(list, {book, own + "link", own + "../elsewhere/book.adr", "relative.adr",
                                 own + "banner.tmp"});
    DeletePendingFiles(list, {own});
    // Only the program's own file went; the book, the link and its target's mode stayed.
    EXPECT_FALSE(platform::FileExists(own + "banner.tmp"));
    EXPECT_TRUE(platform::FileExists(book));
    EXPECT_TRUE(std::filesystem::is_symlink(own + "link"));
    struct stat st {};
    ASSERT_EQ(::stat(book.c_str(), &st), 0);
    // The mask drops the file type bits. An unchanged 0444 shows that the read-only book was not
    // made writable on the way.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_FALSE(platform::FileExists(list));
}

TEST_F(StartupRules, LinksGoToTheDesktopFolders) {
    const AppInfo info = GetAppInfo();
    EXPECT_EQ(info.strAppTitle, "Orbly 1.2");
    // The link path ends in .lnk, but the file written for it below ends in .desktop.
    EXPECT_EQ(info.strStartupLink, dir.File("config") + "/autostart/Shortcut to Orbly 1.2.lnk");
    EXPECT_EQ(info.strProgramsLink, dir.File("data") + "/applications/Shortcut to Orbly 1.2.lnk");

    CreateShortcut(info, ui, "/opt/orbly/orbly", "/opt/orbly/");
    EXPECT_TRUE(ui.shown.empty());
    // The file keeps the link's name; menus and session managers show the program's.
    const std::string entry =
        test::ReadFile(dir.File("config/autostart/Shortcut to Orbly 1.2.desktop"));
    // The line breaks on both sides make each a match of a whole line; "Name=Orbly 1.2" would not
    // pass.
    for (const char* line :
         {"\nExec=/opt/orbly/orbly\n", "\nName=Orbly\n", "\nIcon=org.orbly.Orbly\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    }

    AppInfo nowhere = info;
    // An empty link path stands for a desktop folder that could not be found.
    nowhere.strStartupLink.clear();
    CreateShortcut(nowhere, ui, "/opt/orbly/orbly", "/opt/orbly/");
    // A plain file where a folder is needed makes creating the entry fail whatever rights the user
    // running the test has.
    test::WriteFile(dir.File("blocker"), "");
    AppInfo blocked = info;
    blocked.strStartupLink = dir.File("blocker") + "/Shortcut to Orbly 1.2.lnk";
    CreateShortcut(blocked, ui, "/opt/orbly/orbly", "/opt/orbly/");
    // The count also shows that each failure gave one message.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text.substr(0, 46), "Could not find the desktop's autostart folder,");
    EXPECT_EQ(ui.shown[1].text.substr(0, 69),
              "Could not create the entry that starts Orbly with the desktop session");
}

TEST_F(StartupRules, ASampleBookInAReadOnlyProgramFolderIsOpenedFromTheUsersCopy) {
    const std::string sample = dir.File("program/Sample Address Book.adr");
    std::filesystem::create_directories(dir.File("program"));
    test::WriteFile(sample, "the sample");
    const std::string data = dir.File("data/Orbly/");
    // With true the sample is used where it lies, and the data folder is not even created.
    EXPECT_EQ(SampleBookForUser(sample, true, data), sample);
    EXPECT_FALSE(std::filesystem::exists(data));
    // Read-only: copied once, and the copy (with the user's changes) is kept afterwards.
    const std::string copy = data + "Sample Address Book.adr";
    EXPECT_EQ(SampleBookForUser(sample, false, data), copy);
    EXPECT_EQ(test::ReadFile(copy), "the sample");
    // The changed text would be lost if the next call copied the sample again.
    test::WriteFile(copy, "changed by the user");
    EXPECT_EQ(SampleBookForUser(sample, false, data), copy);
    EXPECT_EQ(test::ReadFile(copy), "changed by the user");
    // No copy can be made: the program folder's book, which the user can still look at.
    test::WriteFile(dir.File("blocked"), "");
    EXPECT_EQ(SampleBookForUser(sample, false, dir.File("blocked/Orbly/")), sample);
}

TEST_F(StartupRules, WhichBookToOpen) {
    CSettings settings(dir.File("ob.opt"));
    const std::string programDir = dir.Path() + "/";
    const std::string sample = dir.File("Sample Address Book.adr");
    const std::string last = dir.File("last.adr");
    struct Case {
        const char* what;
        std::string commandLine;
        bool firstRun, firstInstance;
        std::string lastFile;
        bool lastExists, sampleExists;
        std::string expected;
    };
    // The command line comes before everything else, and its path is returned although no such
    // file exists. The last book is used only if it is there. The sample steps in on a first run
    // alone, so "last book gone" gives nothing even with a sample present, and a secondary
    // instance opens nothing by itself.
    const Case cases[] = {
        {"command line wins", "/x/given.adr", true, true, last, true, true, "/x/given.adr"},
        {"first run: last book", "", true, true, last, true, true, last},
        {"first run: sample", "", true, true, "", false, true, sample},
        {"first run: nothing there", "", true, true, "", false, false, ""},
        {"first instance reopens", "", false, true, last, true, true, last},
        {"last book gone", "", false, true, last, false, true, ""},
        {"secondary instance", "", false, false, last, true, true, ""},
    };
    for (const auto& c : cases) {
        // The rows share these two paths, so both files are cleared before a row creates what it
        // asks for. Removing a file that is not there is no error.
        std::filesystem::remove(sample);
        std::filesystem::remove(last);
        if (c.sampleExists) {
            test::WriteFile(sample, "");
        }
        if (c.lastExists) {
            test::WriteFile(last, "");
        }
        settings.strLastFile = c.lastFile;
        EXPECT_EQ(
            ChooseBookToOpen(c.commandLine, c.firstRun, c.firstInstance, settings, programDir),
            c.expected)
            << c.what;
    }
}

TEST(FrameClose, FirstInstanceHidesToItsTrayIconUnlessExiting) {
    // The arguments are, in order: the user is exiting, this is the first instance, and there is a
    // notification area. Only no, yes, yes hides the window.
    EXPECT_EQ(DecideClose(false, true, true), CloseAction::HideToTray);
    EXPECT_EQ(DecideClose(true, true, true), CloseAction::EndProgram);
    EXPECT_EQ(DecideClose(false, false, true), CloseAction::EndProgram);
    // Without a notification area the hidden window could not be brought back.
    EXPECT_EQ(DecideClose(false, true, false), CloseAction::EndProgram);
}

TEST(LaterStart, TheBookArgumentIsMadeAbsoluteAndTheHandOverReachesTheListener) {
    const std::string here = std::filesystem::current_path().string();
    // Options are skipped, and the path is joined to the current folder with ".." resolved by
    // text; no folder named books has to exist.
    EXPECT_EQ(BookArgument({"--verbose", "books/../Family.adr"}), here + "/Family.adr");
    // The first argument that is no option wins, and the second book is ignored.
    EXPECT_EQ(BookArgument({"/tmp/a b.adr", "second.adr"}), "/tmp/a b.adr");
    EXPECT_EQ(BookArgument({"-x"}), "");

    // The running program's side and a later start's side, through a real socket.
    test::TempDir dir;
    const std::string socket = dir.File("orbly.socket");
    platform::CInstanceListener listener;
    ASSERT_TRUE(listener.Listen(socket));
    // Asking for a message does not wait: with none there it returns an empty optional at once.
    EXPECT_FALSE(listener.NextMessage().has_value());
    // The empty message must arrive as a message, distinct from none at all, and the line break
    // shows that a message does not end at one.
    for (const std::string message : {std::string("/home/me/Family.adr"), std::string(),
                                      std::string("/odd/name\nwith a line break.adr")}) {
        // Sending may wait for the other side, so it runs in its own thread while this one polls,
        // for up to 200 times 10 ms.
        std::thread sender(
            [&] { EXPECT_TRUE(platform::SendToRunningInstance(socket, message, 5000)); });
        std::optional<std::string> got;
        for (int i = 0; i < 200 && !got; ++i) {
            got = listener.NextMessage();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The thread uses message by reference, so it has to finish before the loop moves on;
        // destroying a thread that was not joined would end the process.
        sender.join();
        EXPECT_EQ(got, message);
    }
    // Nobody listens at a socket left behind by a program that ended.
    EXPECT_FALSE(platform::SendToRunningInstance(dir.File("none.socket"), "x", 500));
    // The runtime folder is the user's alone.
    const std::string runtime = platform::PrivateRuntimeDirectory();
    ASSERT_FALSE(runtime.empty());
    EXPECT_EQ(std::filesystem::status(runtime).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    // The socket path depends on the folder passed in, so programs in different folders do not
    // reach each other's instance.
    EXPECT_NE(platform::InstanceSocketPath("/a/"), platform::InstanceSocketPath("/b/"));
}

}  // namespace
}  // namespace orbly::app
