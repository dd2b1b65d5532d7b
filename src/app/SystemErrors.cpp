/*
 * Turns system failures into messages in two stages: an errno value becomes a Windows error
 * number, and that number selects a text from the string table. DisplayErrorMessage performs the
 * second stage and shows the result with Retry and Cancel. ShellErrorText is a separate table for
 * another set of numbers, so the two must not be mixed: 26 is a disk that cannot be accessed in
 * one and a sharing violation in the other.
 */
#include "app/SystemErrors.h"

#include <cerrno>

namespace orbly::app {

// Several errno values share one number where the user would be told the same thing. One without a
// case of its own, such as ENOSPC, gives 31.
int WindowsErrorCode(int err) {
    switch (err) {
        case ENOENT:
            return 2;
        case ENOTDIR:
        case ENAMETOOLONG:
            return 3;
        case EACCES:
        case EPERM:
        // A read-only file system is reported as denied access, since writing fails for the user
        // in the same way.
        case EROFS:
            return 5;
        case ENOMEM:
            return 14;
        case ENODEV:
            return 15;
        case ENXIO:
        case ENOMEDIUM:
            return 21;
        case EIO:
            return 30;
        case EHOSTDOWN:
        case EHOSTUNREACH:
            return 51;
        case ENETUNREACH:
        case ENETDOWN:
            return 53;
        case EBUSY:
            return 54;
        case ECONNREFUSED:
            return 71;
        case EINVAL:
            return 87;
        case EUCLEAN:
            return 1393;
        default:
            return 31;  // "a device is not functioning": the general failure
    }
}

// Accepts more numbers than WindowsErrorCode produces: 26, 27, 65 and 67 are reached only when a
// caller passes them itself. A new number returned there needs a case here, or it shows the
// general text.
StringId SystemErrorText(int code) {
    switch (code) {
        case 2:
            return StringId::ErrFilesNotFound;
        case 3:
            return StringId::ErrPathNotFound;
        case 5:
            return StringId::ErrAccessDenied;
        case 14:
            return StringId::ErrNotEnoughMemory;
        case 15:
            return StringId::ErrDriveNotFound;
        case 21:
            return StringId::ErrNotReady;
        case 26:
            return StringId::ErrCannotAccessDisk;
        case 27:
            return StringId::ErrSectorNotFound;
        case 30:
            return StringId::ErrReadFault;
        case 51:
            return StringId::ErrRemoteNotAvailable;
        case 53:
            return StringId::ErrNetworkPathNotFound;
        case 54:
            return StringId::ErrNetworkBusy;
        case 65:
            return StringId::ErrNetworkAccessDenied;
        case 67:
            return StringId::ErrNetworkNameNotFound;
        case 71:
            return StringId::ErrTooManyConnections;
        case 87:
            return StringId::ErrInvalidParameter;
        case 1393:
            return StringId::ErrDiskCorrupt;
        // 31 has no case of its own and arrives here, so an unknown errno ends as the general
        // failure.
        default:
            return StringId::ErrGeneralFailure;
    }
}

// Zero is a failure here and not success. Numbers without a text, such as 1 or 33, give nullopt,
// and the caller has to decide what that means.
std::optional<StringId> ShellErrorText(int result) {
    switch (result) {
        case 0:
            return StringId::ShellOutOfResources;
        case 2:
            return StringId::ShellFileNotFound;
        case 3:
            return StringId::ShellPathNotFound;
        case 5:
            return StringId::ShellAccessDenied;
        case 8:
            return StringId::ShellOutOfMemory;
        case 11:
            return StringId::ShellBadExe;
        case 26:
            return StringId::ShellSharingViolation;
        case 27:
            return StringId::ShellAssociationIncomplete;
        case 28:
            return StringId::ShellDdeTimeout;
        case 29:
            return StringId::ShellDdeFailed;
        case 30:
            return StringId::ShellDdeBusy;
        case 31:
            return StringId::ShellNoAssociation;
        case 32:
            return StringId::ShellDllNotFound;
        default:
            return std::nullopt;
    }
}

// The prefix is joined to the text with nothing between, so it must bring its own spacing. The
// pressed button is returned: DirLongNames tries again on Retry and gives up on anything else.
MsgResult DisplayErrorMessage(IDocumentUi& ui, int code, const std::string& prefix) {
    return ui.MessageBox(prefix + std::string(LoadString(SystemErrorText(code))), MsgIcon::Warning,
                         MsgButtons::RetryCancel);
}

}  // namespace orbly::app
