// A real CardDAV server on a free loopback port with its own storage folder, stopped by its
// process id when the test ends: Radicale with one user (htpasswd, plain), Xandikos (which
// checks no password; the user's principal is /USER/), sabre/dav 1.8 on SQLite under php -S
// (support/sabre_server.php), or DAViCal under php -S on a PostgreSQL cluster of its own.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/ProgramOutput.h"
#include "support/TempDir.h"

namespace orbly::test {

enum class DavKind { Radicale, Xandikos, Sabre, Davical };

inline std::string NameOf(DavKind kind) {
    switch (kind) {
        case DavKind::Radicale:
            return "Radicale";
        case DavKind::Xandikos:
            return "Xandikos";
        case DavKind::Sabre:
            return "Sabre";
        case DavKind::Davical:
            return "Davical";
    }
    return {};
}

class DavServer {
public:
    DavServer(const TempDir& dir, const std::string& user, const std::string& password,
              DavKind serverKind = DavKind::Radicale)
        : kind(serverKind), m_dir(dir.File("")) {
        port = FreePort();
        const std::string address = "127.0.0.1:" + std::to_string(port);
        const std::string log = dir.File("server.log");
        std::string package;
        switch (kind) {
            case DavKind::Radicale:
                package = "radicale";
                WriteFile(dir.File("users"), user + ":" + password + "\n");
                WriteFile(dir.File("radicale.conf"),
                          "[server]\nhosts = " + address + "\n[auth]\ntype = htpasswd\n" +
                              "htpasswd_filename = " + dir.File("users") +
                              "\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = " +
                              dir.File("collections") + "\n[logging]\nlevel = warning\n");
                m_pid = SpawnLogged(
                    {"/usr/bin/python3", "-m", "radicale", "--config", dir.File("radicale.conf")},
                    log);
                home = "/" + user + "/";
                break;
            case DavKind::Xandikos:
                package = "xandikos";
                m_pid = SpawnLogged({"/usr/bin/xandikos", "-d", dir.File("data"), "-l", "127.0.0.1",
                                     "-p", std::to_string(port), "--autocreate",
                                     "--current-user-principal", "/" + user + "/"},
                                    log);
                home = "/" + user + "/contacts/";
                break;
            case DavKind::Sabre: {
                package = "php-sabre-dav";
                // The script creates its database when run from the command line, and serves
                // the one in its document root under php -S.
                const std::string script = std::string(ORBLY_TEST_SUPPORT) + "/sabre_server.php";
                Prepare({"/usr/bin/php", script, dir.File("sabre.sqlite"), user, password});
                m_pid = SpawnLogged({"/usr/bin/php", "-S", address, "-t", dir.Path(), script}, log);
                home = "/addressbooks/" + user + "/";
                break;
            }
            case DavKind::Davical:
                package = "davical";
                StartPostgres(dir);
                // DAViCal's own script makes its database and database users; the stock
                // /etc/davical/config.php names no host, so libpq takes PGHOST: our cluster.
                Prepare({"/usr/bin/env", "PGHOST=" + m_pgDir, "PGUSER=postgres",
                         "/usr/share/davical/dba/create-database.sh", "davical", password});
                Prepare({kPostgresBin + "psql", "-h", m_pgDir, "-U", "postgres", "-d", "davical",
                         "-qXA", "-v", "ON_ERROR_STOP=1", "-v", "user=" + user, "-v",
                         "password=" + password, "-f",
                         std::string(ORBLY_TEST_SUPPORT) + "/davical_user.sql"});
                m_pid = SpawnLogged({"/usr/bin/env", "PGHOST=" + m_pgDir, "/usr/bin/php", "-S",
                                     address, "-t", "/usr/share/davical/htdocs",
                                     std::string(ORBLY_TEST_SUPPORT) + "/davical_router.php"},
                                    log);
                home = "/caldav.php/" + user + "/";
                break;
        }
        for (int i = 0; i < 400 && !Accepts(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        if (!Accepts()) {
            ADD_FAILURE() << NameOf(kind) << " (the Debian package " << package
                          << ") did not start: " << ReadFile(log);
        }
        url = "http://127.0.0.1:" + std::to_string(port) + "/";
    }
    ~DavServer() {
        Stop(m_pid, SIGTERM);
        Stop(m_postgres, SIGINT);  // a fast shutdown: it would wait for its clients on SIGTERM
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
    std::string home;  // where the user's address books are created: "/ann/", "/caldav.php/ann/"

private:
    inline static const std::string kPostgresBin = "/usr/lib/postgresql/15/bin/";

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
    // A step that prepares a server's storage; its output tells why it failed.
    static void Prepare(const std::vector<std::string>& argv) {
        const ProgramRun run = RunProgram(argv);
        std::string command;
        for (const std::string& arg : argv) {
            command += arg + " ";
        }
        EXPECT_EQ(run.exitCode, 0) << command << "\n" << run.output;
    }
    static void Stop(pid_t pid, int signal) {
        if (pid > 0) {
            ::kill(pid, signal);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // A PostgreSQL cluster in the test's folder, reached only through a socket there. PostgreSQL
    // refuses to run as root: a test run by root runs it as the user postgres.
    void StartPostgres(const TempDir& dir) {
        m_pgDir = dir.File("pg");
        std::filesystem::create_directory(m_pgDir);
        std::vector<std::string> asPostgres;
        if (::geteuid() == 0) {
            const passwd* postgres = ::getpwnam("postgres");
            ASSERT_NE(postgres, nullptr) << "no user postgres (the Debian package postgresql)";
            ::chmod(dir.Path().c_str(), 0711);
            ASSERT_EQ(::chown(m_pgDir.c_str(), postgres->pw_uid, postgres->pw_gid), 0);
            asPostgres = {"/usr/bin/setpriv", "--reuid=postgres", "--regid=postgres",
                          "--init-groups"};
        }
        const auto run = [&asPostgres](std::vector<std::string> argv) {
            argv.insert(argv.begin(), asPostgres.begin(), asPostgres.end());
            return argv;
        };
        const std::string data = m_pgDir + "/data";
        Prepare(run({kPostgresBin + "initdb", "-D", data, "-U", "postgres", "-A", "trust", "-E",
                     "UTF8", "--no-locale", "--no-sync"}));
        m_postgres = SpawnLogged(run({kPostgresBin + "postgres", "-D", data, "-k", m_pgDir, "-c",
                                      "listen_addresses=", "-c", "fsync=off"}),
                                 dir.File("postgres.log"));
        for (int i = 0; i < 400; ++i) {
            if (RunProgram({kPostgresBin + "pg_isready", "-q", "-h", m_pgDir}).exitCode == 0) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        ADD_FAILURE() << "PostgreSQL did not start: " << ReadFile(dir.File("postgres.log"));
    }
    std::string m_dir;
    std::string m_pgDir;  // DAViCal's database cluster and its socket
    pid_t m_pid = 0;
    pid_t m_postgres = 0;
};

}  // namespace orbly::test
