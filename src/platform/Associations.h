// Which program opens which kind of file: the system's file types (/etc/mime.types) and the
// user's default applications (xdg-mime and the applications' .desktop files).
#pragma once

#include <string>

namespace orbly::platform {

// The MIME type of a file name extension ("htm" or ".htm"), or "" when none is known.
std::string MimeTypeForExtension(std::string extension);

// The desktop file id of the default application for a MIME type ("firefox.desktop"), or "".
std::string DefaultApplication(const std::string& mimeType);

// The full path of an installed desktop file, searched in the XDG data folders, or "".
std::string FindDesktopFile(const std::string& desktopId);

// The command line that opens a document with the default application of a MIME type, in the
// form the program expects: the program and its arguments with "%1" where the document goes,
// for example: /usr/bin/firefox "%1". "" when there is none.
std::string OpenCommandFor(const std::string& mimeType);

// Turns a desktop file's Exec value into such a command line.
std::string ExecToCommand(const std::string& exec);

}  // namespace orbly::platform
