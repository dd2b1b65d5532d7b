/*
 * Does the file work of an installation through directory descriptors instead of full paths. Open
 * walks from "/" to the destination and keeps its descriptor; the other methods start there, and
 * OpenParent walks to the folder holding the last name, on which they then act with the *at calls.
 * Fd closes each descriptor met on the way. Failures come back as an empty value or false, and the
 * removing methods also read errno to tell a missing file from a refused one.
 */
#include "setup/InstallFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

#include "setup/SetupPaths.h"

namespace orbly::setup {
namespace {

// An open descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    // The swap hands the old descriptor to the temporary, which closes it at the end of the
    // statement. In `folder = OpenFolderAt(folder.get(), ...)` the parent therefore stays open
    // while its child is opened.
    Fd& operator=(Fd&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Fd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    // Gives up ownership: the caller must close the descriptor from now on.
    int release() { return std::exchange(m_fd, -1); }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

// O_NOFOLLOW guards only the last part of a path, which is why these flags are used with one name
// at a time.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder `name` inside the open folder `at`, made first when `create` asks; a link there
// is refused by O_NOFOLLOW.
Fd OpenFolderAt(int at, const std::string& name, bool create) {
    Fd fd(::openat(at, name.c_str(), kFolderFlags));
    if (!fd && errno == ENOENT && create && ::mkdirat(at, name.c_str(), 0755) == 0) {
        // The new folder is opened with the same flags, so a link put in its place meanwhile is
        // refused too.
        fd = Fd(::openat(at, name.c_str(), kFolderFlags));
    }
    return fd;
}

// The open folder that holds the last part of `relative` (every part a plain name), walked from
// `root` one folder at a time; `name` gets the last part.
Fd OpenParent(int root, const std::string& relative, bool create, std::string& name) {
    const std::vector<std::string> parts = Parts(relative);
    // Every part is checked before any folder is opened or made, so a refused path leaves nothing
    // behind. EINVAL also keeps Remove from taking the refusal for a missing file.
    for (const std::string& part : parts) {
        if (!IsPlainName(part)) {
            errno = EINVAL;
            return Fd();
        }
    }
    // A duplicate, because the walk closes each folder it leaves and the root must stay open for
    // its owner.
    Fd folder(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    // Stops before the last part: "a/b/c.txt" opens a, then b, and leaves "c.txt" as the name.
    // When a step fails, its errno must survive until the caller reads it.
    for (std::size_t i = 0; folder && i + 1 < parts.size(); ++i) {
        folder = OpenFolderAt(folder.get(), parts[i], create);
    }
    name = parts.back();
    return folder;
}

void AddToSum(FileSum& sum, const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits. The sum
        // carries on between calls, so the buffer size does not affect the result.
        sum.hash ^= static_cast<unsigned char>(bytes[i]);
        sum.hash *= 0x100000001b3ULL;
    }
    sum.size += count;
}

// FNV-1a starts from this basis, not from FileSum's default 0; an empty file keeps it as its hash,
// with size 0.
FileSum EmptySum() {
    FileSum sum;
    sum.hash = 0xcbf29ce484222325ULL;
    return sum;
}

// A write may take only part of the bytes: if 4096 of 65536 go out, the loop continues with the
// other 61440.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t wrote = ::write(fd, bytes, count);
        if (wrote <= 0) {
            return false;
        }
        bytes += wrote;
        count -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// The ".setup-" prefix must stay the same as the one the uninstaller looks for when it clears
// half-written copies.
std::string TemporaryName() {
    static std::mt19937_64 random{std::random_device{}()};
    constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".setup-";
    for (int i = 0; i < 10; ++i) {
        name += kLetters[random() % 36];
    }
    return name;
}

}  // namespace

std::optional<CInstallFolder> CInstallFolder::Open(const std::string& folder, bool create) {
    if (folder.empty() || folder[0] != '/') {
        return std::nullopt;
    }
    Fd fd(::open("/", kFolderFlags));
    for (const std::string& part : Parts(folder.substr(1))) {
        // Catches a failed open from the previous round; the check after the loop catches the last
        // one.
        if (!fd) {
            return std::nullopt;
        }
        if (part.empty()) {
            continue;  // the trailing slash
        }
        if (!IsPlainName(part)) {
            return std::nullopt;
        }
        fd = OpenFolderAt(fd.get(), part, create);
    }
    if (!fd) {
        return std::nullopt;
    }
    // The descriptor passes to the new object, whose destructor closes it.
    return CInstallFolder(fd.release());
}

CInstallFolder::CInstallFolder(CInstallFolder&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)) {}

CInstallFolder& CInstallFolder::operator=(CInstallFolder&& other) noexcept {
    // The old descriptor is closed when `other` is destroyed.
    std::swap(m_fd, other.m_fd);
    return *this;
}

CInstallFolder::~CInstallFolder() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool CInstallFolder::MakeFolder(const std::string& relative) const {
    std::string name;
    const Fd parent = OpenParent(m_fd, relative, true, name);
    return parent && OpenFolderAt(parent.get(), name, true);
}

std::optional<FileSum> CInstallFolder::CopyIn(const std::string& source,
                                              const std::string& relative) const {
    std::string name;
    // Missing folders are made before the source is checked, so they can remain when the copy
    // fails.
    const Fd parent = OpenParent(m_fd, relative, true, name);
    const Fd in(::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!parent || !in || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    std::string temp;
    Fd out;  // released when it is closed below
    // O_EXCL makes a name already in use fail, and another is tried, 16 times at most. Mode 0600
    // keeps the unfinished copy to its owner.
    for (int attempt = 0; attempt < 16 && !out; ++attempt) {
        temp = TemporaryName();
        out = Fd(::openat(parent.get(), temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    }
    if (!out) {
        return std::nullopt;
    }
    FileSum sum = EmptySum();
    bool ok = true;
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        // A read error gives a negative count and ends the loop as a failure. Bytes are summed
        // only once written.
        ok = got > 0 && WriteAll(out.get(), buffer, static_cast<std::size_t>(got));
        if (ok) {
            AddToSum(sum, buffer, static_cast<std::size_t>(got));
        }
    }
    // The mask drops the file type: 0100644 becomes 0644. fchmod is not narrowed by the umask, and
    // fsync puts the data on disk before the final name points to it.
    ok = ok && ::fchmod(out.get(), st.st_mode & 07777) == 0 && ::fsync(out.get()) == 0;
    // close stands first so that it runs even after a failure; release keeps `out` from closing
    // the descriptor again.
    ok = ::close(out.release()) == 0 && ok;
    // Both names are in one folder, so the rename replaces the old file in a single step.
    ok = ok && ::renameat(parent.get(), temp.c_str(), parent.get(), name.c_str()) == 0;
    if (!ok) {
        ::unlinkat(parent.get(), temp.c_str(), 0);
        return std::nullopt;
    }
    return sum;
}

std::optional<FileSum> CInstallFolder::Sum(const std::string& relative) const {
    std::string name;
    const Fd parent = OpenParent(m_fd, relative, false, name);
    if (!parent) {
        return std::nullopt;
    }
    const Fd in(::openat(parent.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!in || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    FileSum sum = EmptySum();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        // A read error gives nothing, since a partial sum would look like a changed file.
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return sum;
        }
        AddToSum(sum, buffer, static_cast<std::size_t>(got));
    }
}

bool CInstallFolder::Remove(const std::string& relative) const {
    std::string name;
    const Fd parent = OpenParent(m_fd, relative, false, name);
    if (!parent) {
        // A folder on the way is missing (the file is gone) or is not a folder (refused).
        return errno == ENOENT;
    }
    struct stat st {};
    // Looks at a link itself, so the link is removed and its target is left alone.
    if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT;
    }
    if (S_ISDIR(st.st_mode)) {
        return false;
    }
    return ::unlinkat(parent.get(), name.c_str(), 0) == 0 || errno == ENOENT;
}

bool CInstallFolder::RemoveEmptyFolder(const std::string& relative) const {
    std::string name;
    const Fd parent = OpenParent(m_fd, relative, false, name);
    if (!parent) {
        return errno == ENOENT;
    }
    // AT_REMOVEDIR acts like rmdir: it fails on a folder that still holds something.
    return ::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

std::vector<std::string> CInstallFolder::FilesIn(const std::string& relative) const {
    std::vector<std::string> names;
    // A duplicate, because closedir below closes the descriptor it was given and m_fd must stay
    // open.
    Fd folder(::fcntl(m_fd, F_DUPFD_CLOEXEC, 0));
    if (!relative.empty()) {
        std::string name;
        const Fd parent = OpenParent(m_fd, relative, false, name);
        folder = parent ? OpenFolderAt(parent.get(), name, false) : Fd();
    }
    if (!folder) {
        return names;
    }
    DIR* dir = ::fdopendir(folder.get());
    if (dir == nullptr) {
        return names;
    }
    // Released only after fdopendir succeeded; before that, `folder` still has to close it. The
    // number stays valid for fstatat until closedir.
    const int fd = folder.release();  // closedir closes it
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        // Links and subfolders are left out, and the names keep the order readdir gives.
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    return names;
}

}  // namespace orbly::setup
