// orbly-cli sync as a user runs it: the password from ~/.netrc, a report, and nothing changed
// or written when the login fails. The password appears in no file and no output of Orbly's.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/RadicaleServer.h"
#include "support/TempDir.h"
#include "sync/CardDav.h"

namespace orbly::test {
namespace {

constexpr const char* kPassword = "Cli-Sync-Pass-93jd";

struct CliRun {
    int status;
    std::string out;
};

class SyncCliTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.File("home"));
        sync::CHttpClient http({server.url, "ann", kPassword, false});
        sync::CCardDav(http).CreateAddressBook("/ann/book/", "Book");
        book = dir.File("book.adr");
        std::filesystem::copy_file(ORBLY_SAMPLE_BOOK, book);
    }
    void Netrc(const std::string& password) {
        WriteFile(dir.File("home/.netrc"),
                  "machine 127.0.0.1\n  login ann\n  password " + password + "\n");
    }
    CliRun Cli(const std::string& args) {
        const std::string command = "HOME='" + dir.File("home") + "' ORBLY_CONFIG_DIR='" +
                                    dir.File("config") + "' '" + ORBLY_CLI + "' " + args +
                                    " >'" + dir.File("out") + "' 2>&1";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir.File("out"))};
    }
    TempDir dir;
    TempDir serverDir;
    RadicaleServer server{serverDir, "ann", kPassword};
    std::string book;
};

TEST_F(SyncCliTest, AWrongPasswordChangesNothingAndTheRightOneSyncs) {
    const std::string before = ReadFile(book);
    const std::string first = "sync '" + book + "' --server " + server.url + " --user ann";

    Netrc("not-the-password");
    const CliRun refused = Cli(first);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("did not accept the user name ann"), std::string::npos)
        << refused.out;
    EXPECT_EQ(refused.out.find("not-the-password"), std::string::npos);
    EXPECT_EQ(ReadFile(book), before);

    std::filesystem::remove(dir.File("home/.netrc"));
    const CliRun noPassword = Cli(first);
    EXPECT_EQ(noPassword.status, 1);
    EXPECT_NE(noPassword.out.find("No password for ann at 127.0.0.1"), std::string::npos);

    Netrc(kPassword);
    const CliRun synced = Cli(first);
    ASSERT_EQ(synced.status, 0) << synced.out;
    EXPECT_EQ(synced.out.substr(0, 9), "sent 36, ");
    // The server and user are kept for the next time; the password is not.
    const CliRun again = Cli("sync '" + book + "'");
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(again.out, "sent 0, received 0, merged 0, deleted here 0, deleted there 0, "
                         "conflicts 0; 1 requests\n");

    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        if (entry.is_regular_file() && entry.path().filename() != ".netrc") {
            EXPECT_EQ(ReadFile(entry.path().string()).find(kPassword), std::string::npos)
                << entry.path();
        }
    }

    // Plain http to another machine is refused before anything is sent.
    const CliRun insecure = Cli("sync '" + book + "' --server http://dav.example.org/ --user ann");
    EXPECT_EQ(insecure.status, 1);
    EXPECT_NE(insecure.out.find("not an https:// address"), std::string::npos) << insecure.out;
}

}  // namespace
}  // namespace orbly::test
