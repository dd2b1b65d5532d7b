/*
 * Turns an errno value into a message in two steps. The switch first reduces it to a Windows error
 * code, then a table search gives the string number for that code. Both steps end in a general
 * failure, so an unlisted value still yields a text. The dialog function takes the Windows code,
 * not errno, so callers convert first.
 */
#include "core/SystemErrors.h"

#include <cerrno>

namespace orbly {

// Several errno values may share one code: EROFS gives 5 like EACCES, and the table then yields
// ErrAccessDenied. Zero also lands in the default, so call this only after a failure.
int WindowsErrorCode(int err) {
    switch (err) {
        case ENOENT:
            return 2;
        case ENOTDIR:
        case ENAMETOOLONG:
            return 3;
        case EACCES:
        case EPERM:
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
            // 31 has no row in kSystemErrors, so SystemErrorText falls back to ErrGeneralFailure
            // for it.
            return 31;  // "a device is not functioning": the general failure
    }
}

namespace {

struct CodeText {
    int code;
    StringId text;
};

constexpr CodeText kSystemErrors[] = {
    {2, StringId::ErrFilesNotFound},        {3, StringId::ErrPathNotFound},
    {5, StringId::ErrAccessDenied},         {14, StringId::ErrNotEnoughMemory},
    {15, StringId::ErrDriveNotFound},       {21, StringId::ErrNotReady},
    {26, StringId::ErrCannotAccessDisk},    {27, StringId::ErrSectorNotFound},
    {30, StringId::ErrReadFault},           {51, StringId::ErrRemoteNotAvailable},
    {53, StringId::ErrNetworkPathNotFound}, {54, StringId::ErrNetworkBusy},
    {65, StringId::ErrNetworkAccessDenied}, {67, StringId::ErrNetworkNameNotFound},
    {71, StringId::ErrTooManyConnections},  {87, StringId::ErrInvalidParameter},
    {1393, StringId::ErrDiskCorrupt},
};

// A linear search that returns the first match, so row order is free but codes must stay distinct.
template <std::size_t N>
std::optional<StringId> Find(const CodeText (&table)[N], int code) {
    for (const auto& entry : table) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return std::nullopt;
}

}  // namespace

StringId SystemErrorText(int code) {
    return Find(kSystemErrors, code).value_or(StringId::ErrGeneralFailure);
}

// The prefix is joined to the text without a separator; it must bring its own blank or line break.
MsgResult DisplayErrorMessage(IDocumentUi& ui, int code, const std::string& prefix) {
    return ui.MessageBox(prefix + std::string(LoadString(SystemErrorText(code))), MsgIcon::Warning,
                         MsgButtons::RetryCancel);
}

}  // namespace orbly
