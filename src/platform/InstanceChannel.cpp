/*
 * Carries one message from a later start to the running program over a Unix stream socket, with a
 * one-byte answer back. InstanceSocketPath gives the path; one end calls CInstanceListener::Listen
 * and then asks NextMessage, the other calls SendToRunningInstance. The sender marks the end of
 * its message by shutting down its writing side, and the listener answers only after it has read
 * the whole text. Each end checks the other's user id through SO_PEERCRED before a message byte is
 * read or sent.
 */
#include "platform/InstanceChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/Paths.h"

namespace orbly::platform {
namespace {

constexpr std::size_t kMaxMessage = 64 * 1024;
// The sender treats any other byte, or a closed connection, as a message not taken.
constexpr char kTaken = '1';

// A folder that only the running user can enter: owned by the user, not a link, no access for
// group or others.
bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    // lstat looks at the name itself, so a symbolic link fails the folder test even when it leads
    // to a private folder.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Waits until `fd` is ready for `events`, at most until `deadline`.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // The time left is worked out anew in each round, so interrupted polls do not stretch the
        // wait. A poll that times out returns 0, and a later round ends the loop here.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return false;
        }
        pollfd one{fd, events, 0};
        const int ready = ::poll(&one, 1, static_cast<int>(left));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

// Owns one descriptor and closes it on every way out of a scope, such as each continue in
// NextMessage. Copying is barred because two owners would close the same number twice. A negative
// value means that there is nothing to close.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::string PrivateRuntimeDirectory() {
    if (const std::string runtime = EnvVar("XDG_RUNTIME_DIR");
        !runtime.empty() && runtime.front() == '/' && IsPrivateFolder(runtime)) {
        // InstanceSocketPath appends a file name directly, so the result has to end in '/'.
        return runtime.back() == '/' ? runtime : runtime + '/';
    }
    const std::string own = "/tmp/orbly-" + std::to_string(::geteuid());
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
        return "";
    }
    return IsPrivateFolder(own) ? own + '/' : "";
}

std::string InstanceSocketPath(const std::string& configFolder) {
    const std::string runtime = PrivateRuntimeDirectory();
    if (runtime.empty()) {
        return "";
    }
    // The folder's name is hashed (FNV-1a): a socket's path is limited to about 100 bytes.
    std::uint64_t hash = 14695981039346656037ull;
    // The bytes are hashed exactly as spelled, so "/a" and "/a/" lead to different sockets. The
    // name built below has a fixed 29 characters, within the 40-byte buffer.
    for (const unsigned char c : configFolder) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char name[40];
    std::snprintf(name, sizeof name, "orbly-%016llx.socket", static_cast<unsigned long long>(hash));
    return runtime + name;
}

CInstanceListener::~CInstanceListener() {
    // Only a successful Listen sets m_socket, so a listener that failed does not remove a socket
    // it never owned.
    if (m_socket >= 0) {
        ::close(m_socket);
        ::unlink(m_path.c_str());
    }
}

bool CInstanceListener::Listen(const std::string& path) {
    sockaddr_un address{};
    if (m_socket >= 0 || !FillAddress(path, address)) {
        return false;
    }
    // Non-blocking, so that accept4 in NextMessage returns at once when nobody is waiting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // Only a socket is replaced: the program that made it has ended (this one holds the
    // single-instance lock).
    struct stat info {};
    // Anything that is not a socket stays in place, and bind then fails because the name exists.
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
        ::unlink(path.c_str());
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    ::chmod(path.c_str(), 0600);
    m_socket = fd;
    m_path = path;
    return true;
}

std::optional<std::string> CInstanceListener::NextMessage() {
    while (m_socket >= 0) {
        const int accepted = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return std::nullopt;
        }
        const Fd peer(accepted);
        ucred credentials{};
        socklen_t size = sizeof credentials;
        if (::getsockopt(peer.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
            credentials.uid != ::geteuid()) {
            continue;
        }
        // The sender writes its message and closes its side; a sender that stalls is dropped.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        std::string message;
        bool complete = false;
        char buffer[4096];
        // One deadline covers the whole message. The size test uses <= because a message of
        // exactly 65536 bytes needs one more round to see the end of input; a longer one is cut
        // off after at most one extra buffer and refused below.
        while (message.size() <= kMaxMessage && WaitFor(peer.get(), POLLIN, deadline)) {
            const ssize_t got = ::read(peer.get(), buffer, sizeof buffer);
            if (got > 0) {
                message.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                complete = true;
                break;
            } else if (errno != EINTR && errno != EAGAIN) {
                break;
            }
        }
        if (!complete || message.size() > kMaxMessage) {
            continue;
        }
        (void)!::send(peer.get(), &kTaken, 1, MSG_NOSIGNAL);
        // An empty message is a result too, distinct from std::nullopt.
        return message;
    }
    return std::nullopt;
}

bool SendToRunningInstance(const std::string& path, const std::string& message, int timeoutMs) {
    sockaddr_un address{};
    if (!FillAddress(path, address) || message.size() > kMaxMessage) {
        return false;
    }
    const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0 ||
        ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return false;
    }
    // The listener must be the user's own program, not a socket someone else put there.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        credentials.uid != ::geteuid()) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t sent = 0;
    while (sent < message.size()) {
        if (!WaitFor(fd.get(), POLLOUT, deadline)) {
            return false;
        }
        const ssize_t wrote =
            ::send(fd.get(), message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        sent += static_cast<std::size_t>(wrote);
    }
    ::shutdown(fd.get(), SHUT_WR);
    // The shutdown above gives the listener its end of input; without it the listener would wait
    // out its deadline and drop the message.
    char answer = 0;
    return WaitFor(fd.get(), POLLIN, deadline) && ::read(fd.get(), &answer, 1) == 1 &&
           answer == kTaken;
}

}  // namespace orbly::platform
