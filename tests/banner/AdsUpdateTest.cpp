#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "banner/AdsFile.h"
#include "banner/AdsUpdate.h"
#include "banner/FtpFetch.h"
#include "platform/File.h"
#include "support/ProgramOutput.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace orbly::banner {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ReadFile;
using test::WriteFile;

constexpr const char* kUser = "orbly";
constexpr const char* kPassword = "s3cret-Banner-Pass";

// A pyftpdlib server on a free loopback port, serving `root` to one user.
class FtpServer {
public:
    FtpServer(const std::string& root, const std::string& mode, const std::string& scratch) {
        const std::string portFile = scratch + "/port";
        const std::string log = scratch + "/server.log";
        m_pid = test::SpawnLogged(
            {"/usr/bin/python3", ORBLY_FTP_SERVER, root, kUser, kPassword, portFile, mode}, log);
        if (m_pid == 0) {
            ADD_FAILURE() << "python3 with pyftpdlib is needed for these tests";
            return;
        }
        for (int i = 0; i < 200 && !platform::FileExists(portFile); ++i) {
            std::this_thread::sleep_for(25ms);
        }
        if (!platform::FileExists(portFile)) {
            ADD_FAILURE() << "the FTP server did not start: " << ReadFile(log);
            return;
        }
        port = std::stoi(ReadFile(portFile));
        m_logins = portFile + ".logins";
    }
    // Every USER and PASS line the server received.
    std::string Logins() const {
        return platform::FileExists(m_logins) ? ReadFile(m_logins) : std::string();
    }
    ~FtpServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    int port = 0;

private:
    pid_t m_pid = 0;
    std::string m_logins;
};

std::string AdsBytes(AdDate end, const std::string& tag) {
    return WriteAdsFile({{tag,
                          "https://" + tag + ".example/",
                          {1, 1, 2026},
                          end,
                          tag + ".jpg",
                          "picture of " + tag}});
}

// A home whose .netrc holds the password, a server folder, and the program folder.
class AdsUpdateTest : public testing::Test {
protected:
    AdsUpdateTest() {
        env.UseHome(home.Path());
        env.Set("no_proxy", "127.0.0.1");
        env.Set("NO_PROXY", "127.0.0.1");
        WriteFile(home.File(".netrc"), std::string("machine 127.0.0.1 login ") + kUser +
                                           " password " + kPassword + "\n");
        fs::permissions(home.File(".netrc"), fs::perms::owner_read | fs::perms::owner_write);
        fs::create_directories(server.File("root/obads"));
        fs::create_directories(program.File("bin"));
        current = AdsBytes({12, 31, 2030}, "current");
        WriteFile(Program("OBAds.vad"), current);
    }
    std::string Served(const std::string& name) const { return server.File("root/obads/" + name); }
    std::string Program(const std::string& name) const { return program.File("bin/" + name); }

    // Runs an update against the server until it has nothing left to do.
    // The test server speaks no FTPS: its password goes in clear only as the settings allow.
    void Update(int port, std::function<void(std::unique_ptr<CAdsUpdate>&)> during = {},
                bool plainFtpPassword = true) {
        AdsSettings settings;
        settings.server = "127.0.0.1";
        settings.port = port;
        settings.directory = "obads";
        settings.plainFtpPassword = plainFtpPassword;
        std::deque<std::function<void()>> queue;
        std::mutex lock;
        {
            auto update = std::make_unique<CAdsUpdate>(settings, program.File("bin/"),
                                                       [&](std::function<void()> task) {
                                                           const std::lock_guard guard(lock);
                                                           queue.push_back(std::move(task));
                                                       });
            update->Start();
            const auto deadline = std::chrono::steady_clock::now() + 30s;
            bool started = false;
            while (std::chrono::steady_clock::now() < deadline) {
                std::function<void()> task;
                {
                    const std::lock_guard guard(lock);
                    if (!queue.empty()) {
                        task = std::move(queue.front());
                        queue.pop_front();
                    }
                }
                if (task) {
                    task();
                    started = true;
                    continue;
                }
                if (started && during) {
                    during(update);
                    return;  // the updater goes here, in the middle of its work
                }
                if (started && update->Pending() == 0) {
                    return;
                }
                std::this_thread::sleep_for(10ms);
            }
            ADD_FAILURE() << "the update did not end";
        }
    }
    bool TemporaryFilesLeft() const {
        for (const auto& entry : fs::directory_iterator(program.File("bin"))) {
            if (entry.path().filename().string().rfind(".download-", 0) == 0) {
                return true;
            }
        }
        return false;
    }

    test::TempDir home;
    test::TempDir server;
    test::TempDir program;
    test::ScopedEnv env;
    std::string current;
};

TEST_F(AdsUpdateTest, OnlyTheNewFilesComeAndTheLongerOneBecomesTheAdvertisements) {
    const std::string fresh = AdsBytes({12, 31, 2099}, "fresh");
    WriteFile(Served("obads.lst"), "old.vad\r\nnew.vad\r\n../../evil.vad\r\nnotes.txt\r\n");
    WriteFile(Served("old.vad"), AdsBytes({12, 31, 2099}, "old"));
    WriteFile(Served("new.vad"), fresh);
    WriteFile(server.File("root/evil.vad"), fresh);
    WriteFile(Program("old.vad"), "already here");
    FtpServer ftp(server.File("root"), "normal", server.Path());
    ASSERT_NE(ftp.port, 0);

    testing::internal::CaptureStderr();
    Update(ftp.port);
    const std::string stderrText = testing::internal::GetCapturedStderr();

    EXPECT_EQ(ReadFile(Program("OBAds.vad")), fresh);
    EXPECT_EQ(ReadFile(Program("old.vad")), "already here");  // not fetched again
    EXPECT_FALSE(fs::exists(Program("evil.vad")));
    EXPECT_FALSE(fs::exists(program.File("evil.vad")));
    EXPECT_FALSE(fs::exists(Program("notes.txt")));
    EXPECT_FALSE(TemporaryFilesLeft());

    // The password is in no file the update wrote and not on the error output.
    EXPECT_EQ(stderrText.find(kPassword), std::string::npos);
    for (const std::string& folder : {home.Path(), program.Path()}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().filename() != ".netrc") {
                EXPECT_EQ(ReadFile(entry.path().string()).find(kPassword), std::string::npos)
                    << entry.path();
            }
        }
    }
}

TEST_F(AdsUpdateTest, CutDamagedOrRefusedTransfersChangeNothing) {
    WriteFile(Served("obads.lst"), "new.vad\n");
    WriteFile(Served("new.vad"), AdsBytes({12, 31, 2099}, "fresh"));
    {
        fs::create_directories(server.File("cut"));
        FtpServer cut(server.File("root"), "cut", server.File("cut"));
        ASSERT_NE(cut.port, 0);
        // The transfer itself is refused as cut short, not only the file it left.
        const std::atomic<bool> never{false};
        EXPECT_EQ(FetchFile({"127.0.0.1", cut.port, "obads"}, "new.vad", Program("new.vad"),
                            kLargestPicture, never),
                  FetchResult::Failed);
        EXPECT_FALSE(fs::exists(Program("new.vad")));
        Update(cut.port);
    }
    EXPECT_EQ(ReadFile(Program("OBAds.vad")), current);
    EXPECT_FALSE(fs::exists(Program("new.vad")));
    EXPECT_FALSE(TemporaryFilesLeft());

    // A whole file that is no advertisement file is kept out.
    WriteFile(Served("new.vad"), "ORBLY_ADS_DB1.2 but nothing after it");
    FtpServer ftp(server.File("root"), "normal", server.Path());
    ASSERT_NE(ftp.port, 0);
    Update(ftp.port);
    EXPECT_EQ(ReadFile(Program("OBAds.vad")), current);
    EXPECT_FALSE(fs::exists(Program("new.vad")));

    // A wrong password, and a port where nobody listens.
    WriteFile(Served("new.vad"), AdsBytes({12, 31, 2099}, "fresh"));
    WriteFile(home.File(".netrc"),
              std::string("machine 127.0.0.1 login ") + kUser + " password wrong\n");
    Update(ftp.port);
    EXPECT_EQ(ReadFile(Program("OBAds.vad")), current);
    const int closed = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(fd);
        return static_cast<int>(ntohs(address.sin_port));
    }();
    Update(closed);
    EXPECT_EQ(ReadFile(Program("OBAds.vad")), current);
    EXPECT_FALSE(TemporaryFilesLeft());
}

// Only a netrc entry naming exactly the server gives its login; "default" and another machine's
// entry never reach the advertisement server, which then sees an anonymous login.
TEST_F(AdsUpdateTest, TheAdvertisementServerGetsOnlyItsOwnLogin) {
    WriteFile(Served("obads.lst"), "new.vad\n");
    WriteFile(Served("new.vad"), AdsBytes({12, 31, 2099}, "fresh"));
    for (const std::string& netrc :
         {std::string("default login me password default-secret\n"),
          std::string("machine dav.example.org login ann password shared-secret\n"
                      "default login me password default-secret\n")}) {
        WriteFile(home.File(".netrc"), netrc);
        WriteFile(Program("OBAds.vad"), current);
        fs::remove(Program("new.vad"));
        fs::remove(Program("obads.got"));
        test::TempDir scratch;
        FtpServer ftp(server.File("root"), "normal", scratch.Path());
        ASSERT_NE(ftp.port, 0);
        Update(ftp.port);
        EXPECT_EQ(ReadFile(Program("OBAds.vad")), AdsBytes({12, 31, 2099}, "fresh")) << netrc;
        const std::string logins = ftp.Logins();
        EXPECT_NE(logins.find("USER anonymous"), std::string::npos) << logins;
        EXPECT_EQ(logins.find("secret"), std::string::npos) << logins;
        EXPECT_EQ(logins.find("USER me"), std::string::npos) << logins;
    }

    // The server's own entry, but the settings do not allow its password over plain FTP: the
    // server, which has no FTPS, never sees it, and nothing is fetched.
    WriteFile(home.File(".netrc"),
              std::string("machine 127.0.0.1 login ") + kUser + " password " + kPassword + "\n");
    WriteFile(Program("OBAds.vad"), current);
    fs::remove(Program("obads.got"));
    test::TempDir scratch;
    FtpServer ftp(server.File("root"), "normal", scratch.Path());
    ASSERT_NE(ftp.port, 0);
    Update(ftp.port, {}, false);
    EXPECT_EQ(ReadFile(Program("OBAds.vad")), current);
    EXPECT_EQ(ftp.Logins().find(kPassword), std::string::npos) << ftp.Logins();
}

// Files that do not win are removed, and not fetched again while the list names them; a file
// with an impossible end date runs until that date, which has passed, so it never wins.
TEST_F(AdsUpdateTest, TheProgramFolderKeepsOneAdvertisementFile) {
    std::string list;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "older" + std::to_string(i) + ".vad";
        list += name + "\n";
        WriteFile(Served(name), AdsBytes({6, 30, 2029}, "older"));
    }
    list += "mixed.vad\n";
    WriteFile(
        Served("mixed.vad"),
        WriteAdsFile(
            {{"long", "https://long.example/", {1, 1, 2026}, {12, 31, 2100}, "long.jpg", "picture"},
             {"odd", "https://odd.example/", {1, 1, 2026}, {13, 45, 2100}, "odd.jpg", "picture"}}));
    WriteFile(Served("obads.lst"), list);
    FtpServer ftp(server.File("root"), "normal", server.Path());
    ASSERT_NE(ftp.port, 0);
    for (int run = 0; run < 2; ++run) {
        Update(ftp.port);
        EXPECT_EQ(ReadFile(Program("OBAds.vad")), current) << run;
        std::vector<std::string> vads;
        for (const auto& entry : fs::directory_iterator(program.File("bin"))) {
            if (entry.path().extension() == ".vad") {
                vads.push_back(entry.path().filename().string());
            }
        }
        EXPECT_EQ(vads, std::vector<std::string>{"OBAds.vad"}) << run;
    }
    // The second update fetched the list only.
    const std::string logins = ftp.Logins();
    std::size_t connections = 0;
    for (std::size_t at = logins.find("USER"); at != std::string::npos;
         at = logins.find("USER", at + 1)) {
        ++connections;
    }
    EXPECT_EQ(connections, 11u + 1u + 1u) << logins;
}

TEST_F(AdsUpdateTest, EndingDuringASlowTransferCancelsIt) {
    // A big file at 2 KiB a second: far from done when the updater goes.
    WriteFile(Served("obads.lst"), "big.vad\n");
    WriteFile(Served("big.vad"), WriteAdsFile({{"big",
                                                "https://big.example/",
                                                {1, 1, 2026},
                                                {12, 31, 2099},
                                                "big.jpg",
                                                std::string(400000, 'x')}}));
    FtpServer slow(server.File("root"), "slow", server.Path());
    ASSERT_NE(slow.port, 0);
    Update(slow.port, [&](std::unique_ptr<CAdsUpdate>& update) {
        // The list has come and the big file is on its way when the updater goes.
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(update->Pending(), 1u);
        update.reset();
    });
    EXPECT_EQ(ReadFile(Program("OBAds.vad")), current);
    EXPECT_FALSE(fs::exists(Program("big.vad")));
    EXPECT_FALSE(TemporaryFilesLeft());
}

}  // namespace
}  // namespace orbly::banner
