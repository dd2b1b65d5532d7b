/*
 * Turns a file error into message text: the cause picks an entry of the string table, which is
 * then filled with the path and the size in whole megabytes.
 */
#include "core/FileErrorMessage.h"

#include "core/StringTable.h"

namespace orbly {
namespace {

StringId FileErrorText(platform::FileErrorCause cause) {
    using platform::FileErrorCause;
    switch (cause) {
        case FileErrorCause::FileNotFound:
            return StringId::FileNotFound;
        case FileErrorCause::BadPath:
            return StringId::FileBadPath;
        case FileErrorCause::TooManyOpenFiles:
            return StringId::FileTooManyOpen;
        case FileErrorCause::AccessDenied:
            return StringId::FileAccessDenied;
        case FileErrorCause::SharingViolation:
            return StringId::FileSharing;
        case FileErrorCause::DiskFull:
            return StringId::FileDiskFull;
        case FileErrorCause::HardIO:
            return StringId::FileHardIO;
        case FileErrorCause::NotAFile:
            return StringId::FileNotAFile;
        case FileErrorCause::TooLarge:
            return StringId::FileTooLarge;
        case FileErrorCause::FolderNotWritable:
            return StringId::FileFolderNotWritable;
        // Leaves the switch for the general text below, which also serves a value that matches no
        // case.
        case FileErrorCause::Generic:
            break;
    }
    return StringId::FileGeneric;
}

}  // namespace

std::string FileErrorMessage(const platform::FileError& error) {
    // Adding half a megabyte before the division rounds to the nearest: 1,572,864 bytes give 2,
    // one byte less gives 1.
    const std::string megabytes = std::to_string((error.Size() + 512 * 1024) / (1024 * 1024));
    return FormatString(FileErrorText(error.Cause()), {error.Path(), megabytes});
}

}  // namespace orbly
