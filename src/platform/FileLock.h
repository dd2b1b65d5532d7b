// Advisory locks on books, so that two programs never change one book at the same time, and the
// identity of a file's content on disk, to notice a change made behind the program's back.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace orbly::platform {

// An exclusive lock on a book, held on the hidden file ".NAME.lock" beside it (the book itself
// is replaced by every save, so it cannot carry the lock). Released when the object goes.
class CFileLock {
public:
    enum class Outcome { Locked, HeldElsewhere, Unavailable };

    // Tries for up to `wait` to lock `path`. Unavailable: no lock file can be made there (a
    // read-only folder); the caller goes on without a lock, as nothing can be saved there.
    static std::optional<CFileLock> Acquire(const std::string& path, std::chrono::milliseconds wait,
                                            Outcome& outcome);

    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

    // The lock file's path.
    const std::string& Path() const { return m_path; }
    // Gives the lock up and removes its file: for a book that turned out not to exist, whose
    // lock file would otherwise stay behind.
    void Discard();
    // The lock file that stands for `path`.
    static std::string LockPathFor(const std::string& path);

private:
    CFileLock(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    std::string m_path;
    int m_fd = -1;
};

// What a file on disk is: its device, inode, size and modification time. Two equal identities
// mean nobody has replaced or rewritten the file in between.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The identity of the file at `path` (through links); nothing when there is none.
std::optional<FileIdentity> IdentifyFile(const std::string& path);

}  // namespace orbly::platform
