// A real CardDAV server on a free loopback port with its own storage folder, stopped by its
// process id when the test ends: Radicale with one user (htpasswd, plain), or Xandikos (which
// checks no password; the user's principal is /USER/).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/ProgramOutput.h"
#include "support/TempDir.h"

namespace orbly::test {

enum class DavKind { Radicale, Xandikos };

inline std::string NameOf(DavKind kind) {
    return kind == DavKind::Radicale ? "Radicale" : "Xandikos";
}

class DavServer {
public:
    DavServer(const TempDir& dir, const std::string& user, const std::string& password,
              DavKind serverKind = DavKind::Radicale)
        : kind(serverKind), m_dir(dir.File("")) {
        port = FreePort();
        const std::string log = dir.File("server.log");
        if (kind == DavKind::Radicale) {
            WriteFile(dir.File("users"), user + ":" + password + "\n");
            WriteFile(dir.File("radicale.conf"),
                      "[server]\nhosts = 127.0.0.1:" + std::to_string(port) +
                          "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + dir.File("users") +
                          "\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = " +
                          dir.File("collections") + "\n[logging]\nlevel = warning\n");
            m_pid = SpawnLogged(
                {"/usr/bin/python3", "-m", "radicale", "--config", dir.File("radicale.conf")}, log);
        } else {
            m_pid = SpawnLogged({"/usr/bin/xandikos", "-d", dir.File("data"), "-l", "127.0.0.1",
                                 "-p", std::to_string(port), "--autocreate",
                                 "--current-user-principal", "/" + user + "/"},
                                log);
        }
        for (int i = 0; i < 400 && !Accepts(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (!Accepts()) {
            ADD_FAILURE() << NameOf(kind)
                          << " (the Debian package of that name) did not start: " << ReadFile(log);
        }
        url = "http://127.0.0.1:" + std::to_string(port) + "/";
        home = "/" + user + (kind == DavKind::Radicale ? "/" : "/contacts/");
    }
    ~DavServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;

    // Where Radicale keeps a card of a collection ("/ann/book/"): a card written there is what
    // another client could have stored, even one Radicale would refuse over HTTP.
    std::string RadicaleFile(const std::string& collection, const std::string& name) const {
        return m_dir + "collections/collection-root" + collection + name;
    }

    DavKind kind;
    int port = 0;
    std::string url;
    std::string home;  // where the user's address books are created: "/ann/", "/ann/contacts/"

private:
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }
    bool Accepts() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }
    std::string m_dir;
    pid_t m_pid = 0;
};

}  // namespace orbly::test
