/*
 * Guards a book with flock on a separate hidden file and takes a fingerprint of files on disk.
 * Acquire opens the lock file and tries until it succeeds or time runs out; the returned object
 * owns the descriptor, and moving it hands that ownership on.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace orbly::platform {
// "/b/x" gives "/b/.x.lock", "x" gives "./.x.lock", and "/x" gives "/.x.lock".
std::string CFileLock::LockPathFor(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "/." + name + ".lock";
}

// The outcome is set on every return. The lock is tried before the clock is checked, so a wait of
// 0 still makes one attempt.
std::optional<CFileLock> CFileLock::Acquire(const std::string& path, std::chrono::milliseconds wait,
                                            Outcome& outcome) {
    const std::string lockPath = LockPathFor(path);
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        outcome = Outcome::Unavailable;
        return std::nullopt;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            outcome = Outcome::Locked;
            return CFileLock(lockPath, fd);
        }
        // Only a lock held by another or an interrupted call is worth retrying; other errors end
        // the attempt.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            outcome = Outcome::Unavailable;
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= until) {
            ::close(fd);
            outcome = Outcome::HeldElsewhere;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

CFileLock::CFileLock(CFileLock&& other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1)) {}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

CFileLock::~CFileLock() {
    if (m_fd >= 0) {
        ::close(m_fd);  // closing releases the lock; the small lock file stays for the next one
    }
}

void CFileLock::Discard() {
    if (m_fd >= 0) {
        ::unlink(m_path.c_str());
        ::close(std::exchange(m_fd, -1));
    }
}

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    // Seconds are widened to 64 bits before multiplying: 2 s and 5 ns give 2000000005.
    return FileIdentity{
        static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
        static_cast<std::uint64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace orbly::platform
