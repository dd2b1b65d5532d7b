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
};

class FileError : public std::runtime_error {
public:
    FileError(FileErrorCause cause, std::string path, int sysError);
    FileErrorCause Cause() const { return m_cause; }
    const std::string& Path() const { return m_path; }
    int SysError() const { return m_sysError; }

private:
    FileErrorCause m_cause;
    std::string m_path;
    int m_sysError;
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

// Reads a file from the start. Throws FileError when it cannot be opened or read.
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
// is removed and the target is left as it was. An existing target's permissions are kept.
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

// Deletes a file, clearing its read-only state first. Throws FileError when it cannot be deleted.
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
