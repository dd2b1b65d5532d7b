// Files on disk: reading, examining and replacing them safely.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ByteStream.h"

namespace orbly::platform {

// Why a file operation failed, in the terms the program reports to the user.
enum class FileErrorCause {
    Generic,
    FileNotFound,
    BadPath,
    TooManyOpenFiles,
    AccessDenied,
    SharingViolation,
    DiskFull,
    HardIO,
    NotAFile,           // a device, a pipe, a socket or a folder where a file was expected
    TooLarge,           // larger than any file the program reads
    FolderNotWritable,  // a save cannot put its new copy in the file's folder
};

// The largest file the program reads: far above a full address book or any real export.
inline constexpr std::uint64_t kLargestReadableFile = 256ull * 1024 * 1024;

class FileError : public std::runtime_error {
public:
    FileError(FileErrorCause cause, std::string path, int sysError, std::uint64_t size = 0);
    FileErrorCause Cause() const { return m_cause; }
    const std::string& Path() const { return m_path; }
    int SysError() const { return m_sysError; }
    // The file's size, for TooLarge.
    std::uint64_t Size() const { return m_size; }

private:
    FileErrorCause m_cause;
    std::string m_path;
    int m_sysError;
    std::uint64_t m_size;
};

FileErrorCause CauseFromErrno(int err);

struct FileStatus {
    bool exists = false;
    // The file may not be written: no write permission bit is set, or this user may not write it.
    bool readOnly = false;
    std::uint64_t size = 0;
};

// Examines `path`. A missing file gives exists == false; any other failure throws FileError.
FileStatus QueryFileStatus(const std::string& path);

bool FileExists(const std::string& path);
// Whether `path` itself is a regular file: false for a symbolic link, whatever it points to.
bool IsRegularFileNoFollow(const std::string& path);

// Reads a regular file from the start. Throws FileError when it cannot be opened or read, when it
// is not a regular file (opening never waits on a pipe or device), or when it is larger than
// kLargestReadableFile.
class FileReader final : public IByteSource {
public:
    explicit FileReader(const std::string& path);
    ~FileReader() override;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    std::uint64_t Size() const { return m_size; }
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string m_path;
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::vector<char> m_buffer;  // read ahead in large blocks: one system call per 64 KiB
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};

// Writes a new content for `path` into a temporary file in the same folder; Commit() replaces
// the target only after everything was written and flushed. Without Commit() the temporary file
// is removed and the target is left as it was. An existing target's permissions, owner and group
// are kept (as far as the system lets this user keep them); a symbolic link stays a link and its
// target is replaced.
class AtomicFileWriter final : public IByteSink {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter() override;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(const char* data, std::size_t size) override;
    void Commit();

private:
    void WriteOut(const char* data, std::size_t size);

    std::string m_path;
    std::string m_tempPath;
    int m_fd = -1;
    std::vector<char> m_buffer;  // written out in large blocks: one system call per 64 KiB
};

// Removes what saves of `path` that were cut off (the program killed, the machine stopped) left
// beside it. Only for a caller that holds the book's lock, so no save of it is running. Returns
// how many went.
int RemoveStaleSaveFiles(const std::string& path);

// A file-size limit makes a write fail with "disk full" instead of ending the program with a
// half-written temporary file: call once at start.
void ReportFileSizeLimitAsDiskFull();

// Deletes a file (a symbolic link itself, never what it points to). Throws FileError when it
// cannot be deleted.
void RemoveFile(const std::string& path);

// Reads a whole file into memory. Throws FileError.
std::string ReadWholeFile(const std::string& path);

// Replaces a file's content whole through AtomicFileWriter. Throws FileError.
void WriteWholeFile(const std::string& path, const std::string& content);

// Takes the write permission of everyone off a file; false when it cannot.
bool MakeReadOnly(const std::string& path);

// The names of the regular files in `folder` matching the shell pattern (`*.rtf`), in the order
// the system lists them. Returns 0, or the system's error number when the folder cannot be read.
int ListFiles(const std::string& folder, const std::string& pattern,
              std::vector<std::string>& names);

}  // namespace orbly::platform
