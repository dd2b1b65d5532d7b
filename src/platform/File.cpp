/*
 * Reads, examines, lists and replaces files through the system calls, turning most failures into a
 * FileError whose cause comes from errno. FileReader checks the opened file itself and then serves
 * reads from a block buffer. AtomicFileWriter collects the new content in a hidden temporary file
 * beside the target, and only Commit puts it in place by renaming; until then its destructor
 * removes it. ReadWholeFile and WriteWholeFile are built on these two, and RemoveStaleSaveFiles
 * recognises leftovers by the name pattern the writer uses.
 */
#include "platform/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace orbly::platform {

// The base class is initialised first, so the message is built from the path before it is moved
// into the member.
FileError::FileError(FileErrorCause cause, std::string path, int sysError, std::uint64_t size)
    : std::runtime_error(path + ": " + std::strerror(sysError)),
      m_cause(cause),
      m_path(std::move(path)),
      m_sysError(sysError),
      m_size(size) {}

// EFBIG counts as a full disk because a write beyond the file-size limit fails with it once
// ReportFileSizeLimitAsDiskFull has run.
FileErrorCause CauseFromErrno(int err) {
    switch (err) {
        case ENOENT:
            return FileErrorCause::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EISDIR:
            return FileErrorCause::BadPath;
        case EMFILE:
        case ENFILE:
            return FileErrorCause::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileErrorCause::AccessDenied;
        case ETXTBSY:
        case EBUSY:
            return FileErrorCause::SharingViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileErrorCause::DiskFull;
        case EIO:
            return FileErrorCause::HardIO;
        default:
            return FileErrorCause::Generic;
    }
}

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
// Between ".NAME" and the random part of a temporary file of a save.
constexpr char kSavePrefix[] = ".orbly-save-";

[[noreturn]] void ThrowErrno(const std::string& path) {
    // Copied first, since building the exception may make calls that change errno.
    const int err = errno;
    throw FileError(CauseFromErrno(err), path, err);
}

// "a.txt" gives ".", "/a.txt" gives "/", and "/x/a.txt" gives "/x".
std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a save through `path` lands: the file a symbolic link points to (followed to the end),
// else the path itself.
std::string ResolveLinks(const std::string& path) {
    std::string resolved = path;
    // The bound ends a circle of links. A link to a missing file resolves to that missing path, so
    // a save creates it there.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            break;
        }
        // Some file systems report size 0 for a link, hence the fallback. The extra byte shows
        // truncation: a result that fills the buffer may have been cut, so it is not used.
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1);
        const ssize_t n = ::readlink(resolved.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            break;
        }
        const std::string next(target.data(), static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: /a/link pointing to ../b becomes
        // /a/../b.
        resolved = !next.empty() && next[0] == '/' ? next : DirectoryOf(resolved) + "/" + next;
    }
    return resolved;
}

}  // namespace

FileStatus QueryFileStatus(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        ThrowErrno(path);
    }
    if (S_ISDIR(st.st_mode)) {
        throw FileError(FileErrorCause::BadPath, path, EISDIR);
    }
    FileStatus status;
    status.exists = true;
    status.size = static_cast<std::uint64_t>(st.st_size);
    // Both tests are needed: access succeeds for root even when no write bit is set.
    status.readOnly =
        (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
    return status;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool IsRegularFileNoFollow(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileReader::FileReader(const std::string& path) : m_path(path) {
    // Not blocking: opening a pipe without a writer would wait for ever.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
        ThrowErrno(path);
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        // The destructor does not run when a constructor throws, so each failure from here on
        // closes the descriptor itself, here after saving errno, which close may change.
        const int err = errno;
        ::close(m_fd);
        throw FileError(CauseFromErrno(err), path, err);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        throw FileError(FileErrorCause::BadPath, path, EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(m_fd);
        throw FileError(FileErrorCause::NotAFile, path, EINVAL);
    }
    m_size = static_cast<std::uint64_t>(st.st_size);
    if (m_size > kLargestReadableFile) {
        ::close(m_fd);
        throw FileError(FileErrorCause::TooLarge, path, EFBIG, m_size);
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_buffer.resize(kBlockSize);
}

FileReader::~FileReader() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::size_t FileReader::Read(char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // The buffer is used up, so the next block is fetched. With full blocks, a request for
        // 100000 bytes copies 65536 from the first and 34464 from the second. At the end of the
        // file the positions stay equal, so a later call asks the system again.
        if (m_pos == m_end) {
            const ssize_t n = ::read(m_fd, m_buffer.data(), m_buffer.size());
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                ThrowErrno(m_path);
            }
            if (n == 0) {
                break;
            }
            m_pos = 0;
            m_end = static_cast<std::size_t>(n);
        }
        const std::size_t step = std::min(size - done, m_end - m_pos);
        std::memcpy(buffer + done, m_buffer.data() + m_pos, step);
        m_pos += step;
        done += step;
    }
    return done;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : m_path(ResolveLinks(path)) {
    // The same folder keeps the file on the same file system, which rename requires. Saving /b/x
    // gives /b/.x.orbly-save- followed by six characters that mkostemp fills in.
    std::string pattern = DirectoryOf(m_path) + "/." + BaseNameOf(m_path) + kSavePrefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM || err == EROFS) {
            // The file itself may well be writable: it is the folder that says no.
            throw FileError(FileErrorCause::FolderNotWritable, path, err);
        }
        ThrowErrno(path);
    }
    // Set only once the file exists, so the destructor has a name to remove only when there is
    // something to remove.
    m_tempPath = name.data();
    m_buffer.reserve(kBlockSize);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
    }
}

void AtomicFileWriter::Write(const char* data, std::size_t size) {
    // Buffered bytes go out first to keep the order. With 60000 bytes waiting and 10000 arriving,
    // the 60000 are written and the 10000 start a new block.
    if (m_buffer.size() + size > kBlockSize) {
        WriteOut(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
    }
    if (size >= kBlockSize) {
        WriteOut(data, size);
    } else {
        m_buffer.insert(m_buffer.end(), data, data + size);
    }
}

void AtomicFileWriter::WriteOut(const char* data, std::size_t size) {
    // The system may take only part of the data, so the rest is offered again.
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(m_path);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The order protects the old file: content, owner and permissions are complete and flushed before
// the rename makes them visible. Any exception before that leaves the target untouched and the
// temporary file to the destructor.
void AtomicFileWriter::Commit() {
    WriteOut(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    // Keep the permissions of the file being replaced; a new file gets the usual 0666 & ~umask.
    struct stat st {};
    mode_t mode = 0;
    const bool replacing = ::stat(m_path.c_str(), &st) == 0;
    if (replacing) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // With a umask of 022 this gives 0644.
        mode = 0666 & ~mask;
    }
    if (replacing) {
        // The owner's and group's file stays theirs, so a book in a shared folder stays
        // writable for its owner; where the system refuses, the group alone, else as it is.
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int ignored = ::fchown(m_fd, static_cast<uid_t>(-1), st.st_gid);
        }
    }
    // Needed for new files too, as mkostemp creates them readable by their owner only. It follows
    // fchown, which can clear the set-user and set-group bits.
    if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0) {
        ThrowErrno(m_path);
    }
    const int fd = m_fd;
    // Given up before closing, so the destructor does not close the same number again if close
    // reports an error.
    m_fd = -1;
    if (::close(fd) != 0) {
        ThrowErrno(m_path);
    }
    if (::rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        ThrowErrno(m_path);
    }
    // The temporary name no longer exists after the rename; clearing it keeps the destructor from
    // unlinking it.
    m_tempPath.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(DirectoryOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

int RemoveStaleSaveFiles(const std::string& path) {
    const std::string folder = DirectoryOf(ResolveLinks(path));
    const std::string prefix = "." + BaseNameOf(ResolveLinks(path)) + kSavePrefix;
    std::vector<std::string> names;
    if (ListFiles(folder, "*", names) != 0) {
        return 0;
    }
    int removed = 0;
    for (const std::string& name : names) {
        // The name must be the prefix plus exactly the six characters mkostemp chose. Links and
        // other non-regular files are left alone, and only successful removals count.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
            IsRegularFileNoFollow(folder + "/" + name) &&
            ::unlink((folder + "/" + name).c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

void ReportFileSizeLimitAsDiskFull() {
    // With the signal ignored, the write returns EFBIG, which CauseFromErrno maps to DiskFull.
    std::signal(SIGXFSZ, SIG_IGN);
}

void RemoveFile(const std::string& path) {
    // A file's own permissions do not keep it from being deleted here: nothing is changed first.
    if (::unlink(path.c_str()) != 0) {
        ThrowErrno(path);
    }
}

std::string ReadWholeFile(const std::string& path) {
    FileReader reader(path);
    // Read straight into a string of the file's size. Whether the file ends there is asked with a
    // small buffer, so the string is not grown for that; a file that grows meanwhile is read on.
    std::string bytes(static_cast<std::size_t>(reader.Size()), '\0');
    std::size_t filled = 0;
    for (;;) {
        // An empty file comes here at once. Appending raises both counts equally, so a growing
        // file keeps being read through the small buffer until a read returns 0.
        if (filled == bytes.size()) {
            char more[4096];
            const std::size_t n = reader.Read(more, sizeof more);
            if (n == 0) {
                break;
            }
            bytes.append(more, n);
            filled += n;
            continue;
        }
        const std::size_t n = reader.Read(bytes.data() + filled, bytes.size() - filled);
        if (n == 0) {
            break;
        }
        filled += n;
    }
    // Cuts off the unfilled zeros when the file became shorter while it was read.
    bytes.resize(filled);
    return bytes;
}

void WriteWholeFile(const std::string& path, const std::string& content) {
    AtomicFileWriter writer(path);
    writer.Write(content.data(), content.size());
    writer.Commit();
}

bool MakeReadOnly(const std::string& path) {
    struct stat info {};
    // The current mode is read first so that only the write bits go: 0644 becomes 0444.
    return ::stat(path.c_str(), &info) == 0 &&
           ::chmod(path.c_str(), info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

int ListFiles(const std::string& folder, const std::string& pattern,
              std::vector<std::string>& names) {
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    DIR* dir = ::opendir(prefix.c_str());
    if (dir == nullptr) {
        return errno;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        // Without flags, * also matches names with a leading dot, which RemoveStaleSaveFiles
        // relies on. stat follows links, so a link to a regular file is listed too.
        if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0 &&
            ::stat((prefix + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return 0;
}

}  // namespace orbly::platform
