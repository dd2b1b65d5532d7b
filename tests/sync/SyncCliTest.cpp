// orbly-cli sync as a user runs it: the password from ~/.netrc, a report, and nothing changed
// or written when the login fails. The password appears in no file and no output of Orbly's.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/OBDoc.h"
#include "support/DavServer.h"
#include "support/ProgramOutput.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "sync/CardDav.h"

// Runs the orbly-cli program as a child process against a CardDAV server started by the fixture,
// then judges it by exit code, printed text, the bytes of the book file and the cards on the
// server, which the tests list through an HTTP client of their own. The fixture points HOME and
// the configuration folder into a temporary folder, so a test writes its .netrc there before it
// syncs. A first sync names the server and user; later runs on the same book leave them out and
// rely on what the earlier run kept.
extern char** environ;

namespace orbly::test {
namespace {

constexpr const char* kPassword = "Cli-Sync-Pass-93jd";

struct CliRun {
    int status;
    std::string out;
};

class SyncCliTest : public testing::Test {
protected:
    // The collection is made here because the command is given just the server's URL and a user,
    // and the tests then list /ann/book/ by its fixed path. The sample book is copied so that
    // syncing changes the copy.
    void SetUp() override {
        std::filesystem::create_directories(dir.File("home"));
        env.Set("HOME", dir.File("home"));
        env.Set("ORBLY_CONFIG_DIR", dir.File("config"));
        sync::CHttpClient http({server.url, "ann", kPassword, false});
        sync::CCardDav(http).CreateAddressBook("/ann/book/", "Book");
        book = dir.File("book.adr");
        std::filesystem::copy_file(ORBLY_SAMPLE_BOOK, book);
    }
    void Netrc(const std::string& password) {
        WriteFile(dir.File("home/.netrc"),
                  "machine 127.0.0.1\n  login ann\n  password " + password + "\n");
    }
    // Takes the arguments by value: the program's path is inserted in front of a copy, so a caller
    // can pass the same list again, as the first test does three times.
    CliRun Cli(std::vector<std::string> args) {
        args.insert(args.begin(), ORBLY_CLI);
        const ProgramRun run = RunProgram(args);
        return {run.exitCode, run.output};
    }
    TempDir dir;
    ScopedEnv env;
    TempDir serverDir;
    // Declared after serverDir because it is built from it; members are destroyed in reverse
    // order, so the server goes before its folder object.
    DavServer server{serverDir, "ann", kPassword};
    std::string book;
};

TEST_F(SyncCliTest, AWrongPasswordChangesNothingAndTheRightOneSyncs) {
    const std::string before = ReadFile(book);
    const std::vector<std::string> first = {"sync", book, "--server", server.url, "--user", "ann"};

    Netrc("not-the-password");
    const CliRun refused = Cli(first);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("did not accept the user name ann"), std::string::npos)
        << refused.out;
    EXPECT_EQ(refused.out.find("not-the-password"), std::string::npos);
    EXPECT_EQ(ReadFile(book), before);

    // With the file gone, the next run meets a missing password, a different message from that of
    // a refused one.
    std::filesystem::remove(dir.File("home/.netrc"));
    const CliRun noPassword = Cli(first);
    EXPECT_EQ(noPassword.status, 1);
    EXPECT_NE(noPassword.out.find("No password for ann at 127.0.0.1"), std::string::npos);

    Netrc(kPassword);
    const CliRun synced = Cli(first);
    ASSERT_EQ(synced.status, 0) << synced.out;
    EXPECT_EQ(synced.out.substr(0, 9), "sent 36, ");
    // The server and user are kept for the next time; the password is not.
    const CliRun again = Cli({"sync", book});
    ASSERT_EQ(again.status, 0) << again.out;
    // The whole report is compared, so a second request in a sync with nothing to do fails the
    // test as well.
    EXPECT_EQ(again.out,
              "sent 0, received 0, merged 0, deleted here 0, deleted there 0, "
              "conflicts 0; 1 requests\n");

    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        // .netrc holds the password by design and is passed over; the server's own files are in
        // serverDir, outside this search.
        if (entry.is_regular_file() && entry.path().filename() != ".netrc") {
            EXPECT_EQ(ReadFile(entry.path().string()).find(kPassword), std::string::npos)
                << entry.path();
        }
    }

    // Plain http to another machine is refused before anything is sent.
    const CliRun insecure =
        Cli({"sync", book, "--server", "http://dav.example.org/", "--user", "ann"});
    EXPECT_EQ(insecure.status, 1);
    EXPECT_NE(insecure.out.find("not an https:// address"), std::string::npos) << insecure.out;

    // A book that does not exist is said, and leaves no lock file behind.
    const std::string missing = dir.File("missing.adr");
    EXPECT_EQ(Cli({"sync", missing, "--server", server.url, "--user", "ann"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File(".missing.adr.lock")));
}

// A book file replaced by a new empty book does not empty the server: the sync is refused with
// the rule and the ways on, and keeping the server's cards brings them back into the book.
TEST_F(SyncCliTest, AnEmptiedBookIsRefusedAndTheServersCardsCanBeKept) {
    Netrc(kPassword);
    ASSERT_EQ(Cli({"sync", book, "--server", server.url, "--user", "ann"}).status, 0);
    // Only the book file goes. The next sync names no server, so it depends on what the first one
    // kept outside that file.
    std::filesystem::remove(book);
    ASSERT_EQ(Cli({"new", book}).status, 0);

    const CliRun refused = Cli({"sync", book});
    EXPECT_EQ(refused.status, 1);
    for (const char* words : {"would delete 36 of the 36 cards of the address book on the server",
                              "(this book is empty)", "or more than half of them and at least 10",
                              "--keep-server-cards"}) {
        EXPECT_NE(refused.out.find(words), std::string::npos) << refused.out;
    }
    sync::CHttpClient http({server.url, "ann", kPassword, false});
    // Still 36 cards: the refusal came before any deletion reached the server.
    EXPECT_EQ(sync::CCardDav(http).List("/ann/book/").size(), 36u);

    const CliRun kept = Cli({"sync", book, "--keep-server-cards"});
    ASSERT_EQ(kept.status, 0) << kept.out;
    EXPECT_EQ(kept.out.substr(0, 21), "sent 0, received 36, ") << kept.out;
}

TEST_F(SyncCliTest, AKilledSyncRunAgainLosesAndDoublesNothing) {
    // A book of 400 contacts, so that the first sync is still writing when it is killed.
    const std::string big = dir.File("big.adr");
    {
        CSettings settings;
        ScriptedUi ui;
        COBDoc doc(settings, ui);
        for (int i = 0; i < 400; ++i) {
            CData c;
            c.SetName("Person " + std::to_string(i));
            c.GetPhoneArr() = {"555 " + std::to_string(10000 + i)};
            doc.Contacts().SetAt(*doc.GetUniqueID(RecordKind::Contact), std::move(c));
        }
        ASSERT_TRUE(doc.OnSaveDocument(big));
    }
    const std::string before = ReadFile(big);
    Netrc(kPassword);

    std::vector<std::string> args = {ORBLY_CLI,  "sync",   big,  "--server",
                                     server.url, "--user", "ann"};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Spawned directly because the test needs the process id while the sync is still running.
    // posix_spawn returns an error number, or 0 on success.
    ASSERT_EQ(posix_spawn(&pid, ORBLY_CLI, nullptr, nullptr, argv.data(), environ), 0);
    sync::CHttpClient http({server.url, "ann", kPassword, false});
    sync::CCardDav dav(http);
    std::size_t sent = 0;
    // Waits for 20 cards on the server, at most 600 pauses of 20 ms, 12 seconds besides the
    // listings.
    for (int i = 0; i < 600 && sent < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sent = dav.List("/ann/book/").size();
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that had already exited by itself has a normal exit status here, and the test would
    // prove nothing about interruption.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the sync ended before it could be killed";
    // Listed again after the child is gone, as it may have sent more cards between the last poll
    // and the kill.
    const std::size_t halfWay = dav.List("/ann/book/").size();
    EXPECT_GT(halfWay, 0u);
    EXPECT_LT(halfWay, 400u);
    EXPECT_EQ(ReadFile(big), before);

    // No server or user is given, so the killed run must have kept them before it finished.
    const CliRun again = Cli({"sync", big});
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(dav.List("/ann/book/").size(), 400u) << "nothing doubled, nothing lost";
    const std::string other = dir.File("other.adr");
    ASSERT_EQ(Cli({"new", other}).status, 0);
    const CliRun down = Cli({"sync", other, "--server", server.url, "--user", "ann"});
    ASSERT_EQ(down.status, 0) << down.out;
    // The 23 characters run up to the m of "merged", which pins the received count to exactly 400.
    EXPECT_EQ(down.out.substr(0, 23), "sent 0, received 400, m") << down.out;
}

}  // namespace
}  // namespace orbly::test
