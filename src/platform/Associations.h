// Which program opens which kind of file: the system's file types (/etc/mime.types) and the
// user's default applications (xdg-mime and the applications' .desktop files).
#pragma once

#include <optional>
#include <string>

#include "platform/DesktopEntry.h"

namespace orbly::platform {

// The MIME type of a file name extension ("htm" or ".htm"), or "" when none is known.
std::string MimeTypeForExtension(std::string extension);

// The desktop file id of the default application for a MIME type ("firefox.desktop"), or "".
std::string DefaultApplication(const std::string& mimeType);

// The full path of an installed desktop file, searched in the XDG data folders, or "".
std::string FindDesktopFile(const std::string& desktopId);

// A menu entry of the applications folders (and their folders, one level down) that starts
// `program` (an absolute path): its file, or "" when there is none.
std::string MenuEntryStarting(const std::string& program);

// The default application's desktop entry for a MIME type; nothing when there is none.
std::optional<DesktopEntry> DefaultEntryFor(const std::string& mimeType);

// The command line that opens a document with the default application of a MIME type, in the
// form the program expects: the quoted program path and its arguments with "%1" where the
// document goes, for example: "/usr/bin/firefox" "%1". "" when there is none.
std::string OpenCommandFor(const std::string& mimeType);

// The type that picks the program for a document or address: "x-scheme-handler/SCHEME" for an
// address ("mailto:...", "https://..."), else the file's type by its extension, else as
// xdg-mime tells it from the content. "" when none is known.
std::string MimeTypeForTarget(const std::string& target);

}  // namespace orbly::platform
