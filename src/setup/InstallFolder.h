// The destination folder of an installation, held open: every file is written, read and
// removed relative to that open folder, one folder at a time with links refused at each step,
// so a symbolic link planted inside the installation (or swapped in while it runs) is never
// followed out of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbly::setup {

// What a file held when the installer wrote it: enough to tell whether it changed since.
struct FileSum {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;  // FNV-1a, 64 bits, over the bytes
    bool operator==(const FileSum&) const = default;
};

class CInstallFolder {
public:
    // Opens `folder` (absolute), refusing a symbolic link at any part of its path; with
    // `create`, makes the missing folders on the way. Nothing when it cannot be opened so.
    static std::optional<CInstallFolder> Open(const std::string& folder, bool create);

    CInstallFolder(CInstallFolder&& other) noexcept;
    CInstallFolder& operator=(CInstallFolder&& other) noexcept;
    CInstallFolder(const CInstallFolder&) = delete;
    CInstallFolder& operator=(const CInstallFolder&) = delete;
    ~CInstallFolder();

    // `relative` ("Tmplates/Formal Letter.rtf", plain names only) below this folder: makes
    // the folder and the ones on the way.
    bool MakeFolder(const std::string& relative) const;
    // Copies the regular file `source` to `relative` through a temporary file renamed into
    // place (a link in its place is replaced, not followed), with the source's permissions.
    // What was written, or nothing when it failed.
    std::optional<FileSum> CopyIn(const std::string& source, const std::string& relative) const;
    // The sum of the regular file `relative`; nothing when it is missing, a link or unreadable.
    std::optional<FileSum> Sum(const std::string& relative) const;
    // The file (or link) is gone afterwards: true also when it was missing already; false for
    // a folder or when it could not be removed.
    bool Remove(const std::string& relative) const;
    // Removes the folder when it is empty; true when it is gone.
    bool RemoveEmptyFolder(const std::string& relative) const;
    // The names of the regular files directly inside the folder `relative` ("" for this one).
    std::vector<std::string> FilesIn(const std::string& relative) const;

private:
    explicit CInstallFolder(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

}  // namespace orbly::setup
