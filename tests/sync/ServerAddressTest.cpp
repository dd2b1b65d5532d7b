// The server address as the connection reads it: which addresses may carry a password over
// plain http, which netrc entry answers, and where a request may go; answers too large or
// never finished; the password kept out of core dumps.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/Netrc.h"
#include "platform/Url.h"
#include "sync/HttpClient.h"

namespace orbly::sync {
namespace {

using platform::NetrcPassword;
using platform::ParseUrl;

TEST(ServerAddressTest, PlainHttpOnlyToThisMachineAsTheConnectionReadsIt) {
    struct Case {
        const char* url;
        const char* host;  // "" when the address is refused outright
        bool allowed;
    };
    const Case cases[] = {
        {"https://dav.example.org/ann/", "dav.example.org", true},
        {"http://127.0.0.1:5232/", "127.0.0.1", true},
        {"http://127.1/", "127.0.0.1", true},
        {"http://127.200.3.4/", "127.200.3.4", true},
        {"http://LOCALHOST:8080/", "localhost", true},
        {"http://[::1]:8080/", "::1", true},
        {"http://ann@127.0.0.1/", "127.0.0.1", true},
        {"http://127.evil.example/", "127.evil.example", false},
        {"http://localhost.evil.example/", "localhost.evil.example", false},
        {"http://evil.example#@127.0.0.1/", "evil.example", false},
        {"http://evil.example?@127.0.0.1/", "evil.example", false},
        {"http://128.0.0.1/", "128.0.0.1", false},
        {"ftp://127.0.0.1/", "127.0.0.1", false},
        {"127.0.0.1/ann", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseUrl(c.url);
        EXPECT_EQ(parsed ? parsed->host : "", c.host) << c.url;
        EXPECT_EQ(IsAllowedUrl(c.url, false), c.allowed) << c.url;
    }
    EXPECT_TRUE(IsAllowedUrl("http://dav.example.org/", true)) << "allowed by the user";
}

TEST(ServerAddressTest, NetrcAnswersForTheHostTheConnectionGoesTo) {
    const std::string netrc =
        "machine 127.0.0.1 login ann password local-secret\n"
        "machine DAV.example.org login ann password remote-secret\n";
    const auto passwordFor = [&](const std::string& url) {
        // The result of ParseUrl is used unchecked, so this helper is only for addresses that
        // parse.
        return NetrcPassword(netrc, ParseUrl(url)->host, "ann");
    };
    EXPECT_EQ(passwordFor("http://127.0.0.1:5232/"), "local-secret");
    // The entry is written DAV.example.org, so this match also shows that case in host names is
    // ignored.
    EXPECT_EQ(passwordFor("https://dav.example.org/"), "remote-secret");
    // If the text after the @ were taken for the host, local-secret would be sent to evil.example.
    EXPECT_EQ(passwordFor("http://evil.example#@127.0.0.1/"), std::nullopt);
    EXPECT_EQ(passwordFor("http://evil.example?@127.0.0.1/"), std::nullopt);
    EXPECT_EQ(NetrcPassword(netrc, "127.0.0.1", "bob"), std::nullopt);
}

// A loopback server that answers every connection with `answer` (nothing: it reads the
// request and stays silent).
class HostileServer {
public:
    // The port is left at 0 so that the system picks a free one, and getsockname then tells which
    // it was. The socket is already listening when the constructor returns, so a client may
    // connect at once, even before the thread reaches accept. The thread serves one connection and
    // ends.
    explicit HostileServer(std::string answer) : m_answer(std::move(answer)) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        m_thread = std::thread([this] {
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            char buffer[4096];
            (void)::recv(client, buffer, sizeof buffer, 0);
            // send may take only part of a large answer, hence the loop. A client that gives up
            // midway makes send fail, and MSG_NOSIGNAL turns that into an error return where
            // SIGPIPE would end the test program.
            for (std::size_t sent = 0; sent < m_answer.size() && !m_stop;) {
                const ssize_t n =
                    ::send(client, m_answer.data() + sent, m_answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) {
                    break;
                }
                sent += static_cast<std::size_t>(n);
            }
            // With an empty answer the connection is held open until the destructor runs; closing
            // it earlier would show the client a dropped connection, not a stall.
            while (!m_stop && m_answer.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ::close(client);
        });
    }
    ~HostileServer() {
        // The order matters: the flag ends the loops, shutdown wakes a thread still waiting in
        // accept, and the descriptor is closed only after the join, when the thread can no longer
        // use it.
        m_stop = true;
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    std::string url;

private:
    std::string m_answer;
    int m_fd = -1;
    // Set by the destroying thread while the server thread reads it, hence atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST(ServerAddressTest, RequestsStayOnTheAccountsServerAndAnswersHaveLimits) {
    const HostileServer silent("");
    CHttpClient http({silent.url + "ann/", "ann", "pass", false, 1});
    EXPECT_EQ(http.Absolute("/ann/book/"), silent.url + "ann/book/");
    // Each address differs from the account's in one respect or more: the host, the host without a
    // scheme, the port alone, or the scheme. The same machine on another port counts as elsewhere.
    for (const char* elsewhere : {"http://evil.example/ann/", "//evil.example/ann/",
                                  "http://127.0.0.1:1/ann/", "https://127.0.0.1/"}) {
        EXPECT_THROW(http.Request("GET", elsewhere), SyncError) << elsewhere;
    }
    EXPECT_EQ(http.RequestCount(), 0u) << "nothing was sent anywhere else";
    // A server that never answers is given up after the stall time, not held for minutes.
    EXPECT_THROW(http.Request("GET", "/ann/"), SyncError);

    // The body is 3 MiB and the request below allows 1 MiB, so the limit is passed well before the
    // answer ends.
    const std::string body(3 * 1024 * 1024, 'x');
    const HostileServer flood("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\n\r\n" + body);
    CHttpClient client({flood.url, "ann", "pass", false, 5});
    EXPECT_THROW(client.Request("GET", "/card.vcf", {}, {}, 1024 * 1024), AnswerTooLarge);
}

TEST(ServerAddressTest, NoCoreDumpWhileAPasswordIsHeld) {
    // The flag belongs to the whole process and must start at 1, or the checks below would prove
    // nothing. The inner block ends the client's life before the last check, which expects the
    // flag to be back.
    ASSERT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
    {
        const CHttpClient http({"https://dav.example.org/", "ann", "secret", false});
        EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    }
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);
}

}  // namespace
}  // namespace orbly::sync
