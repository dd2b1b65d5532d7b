// A real Radicale CardDAV server on a free loopback port, with its own storage folder and one
// user (htpasswd, plain or bcrypt), stopped by its process id when the test ends.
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

// Starts the server in the constructor and ends it in the destructor. Its users, settings, log and
// collections all lie in the folder passed in, which has to stay in place while the server runs.
class RadicaleServer {
public:
    RadicaleServer(const TempDir& dir, const std::string& user, const std::string& password) {
        // Chosen first, because the configuration written below contains it.
        port = FreePort();
        WriteFile(dir.File("users"), user + ":" + password + "\n");
        WriteFile(dir.File("radicale.conf"),
                  "[server]\nhosts = 127.0.0.1:" + std::to_string(port) +
                      "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + dir.File("users") +
                      "\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = " +
                      dir.File("collections") + "\n[logging]\nlevel = warning\n");
        const std::string log = dir.File("radicale.log");
        m_pid = SpawnLogged(
            {"/usr/bin/python3", "-m", "radicale", "--config", dir.File("radicale.conf")}, log);
        // Gives the server about 10 seconds to come up, 400 tries 25 ms apart, and goes on as soon
        // as it accepts a connection.
        for (int i = 0; i < 400 && !Accepts(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (!Accepts()) {
            // Records a failure without leaving the constructor, so the destructor still runs and
            // stops a child that was started but never listened.
            ADD_FAILURE() << "Radicale (the Debian package radicale) did not start: "
                          << ReadFile(log);
        }
        url = "http://127.0.0.1:" + std::to_string(port) + "/";
    }
    ~RadicaleServer() {
        // m_pid is 0 when the start failed, and kill with 0 would signal the test's whole process
        // group.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // A copy would stop and reap the same process a second time.
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    int port = 0;
    std::string url;

private:
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which asks the kernel to pick a free one at bind; getsockname then
        // tells which it was.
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
        // A completed connection is enough to show that something listens on the port; no HTTP
        // request is sent.
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }
    pid_t m_pid = 0;
};

}  // namespace orbly::test
