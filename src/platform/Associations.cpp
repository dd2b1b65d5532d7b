/*
 * Finds which program the desktop uses for a file or address. A target becomes a MIME type through
 * its scheme, the mime.types files or xdg-mime; the type leads to a desktop id, the id to a
 * .desktop file in the application folders, and that file to a command. The string lookups report
 * failure as an empty string, which the next step accepts and passes on, so callers need to test
 * only the end result.
 */
#include "platform/Associations.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"

namespace orbly::platform {
namespace {

// Changes only A to Z, so the result doesn't depend on the locale and the bytes of UTF-8
// characters stay intact.
std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Expects the extension in lower case and without its dot. Each line holds a type followed by its
// extensions, so "text/vcard vcf vcard" gives "text/vcard" for "vcf". The first match wins, and a
// file that can't be opened gives an empty result.
std::string FindInMimeTypes(const std::string& path, const std::string& extension) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string type;
        words >> type;
        for (std::string ext; words >> ext;) {
            if (LowerAscii(ext) == extension) {
                return type;
            }
        }
    }
    return "";
}

// The order is the search order: the user's own folder comes first, so an entry there hides one of
// the same name in the system folders. Each folder must end in a slash because FindDesktopFile
// appends the id directly.
std::vector<std::string> ApplicationFolders() {
    std::vector<std::string> folders = {ProgramsDirectory()};
    std::string dirs = EnvVar("XDG_DATA_DIRS");
    if (dirs.empty()) {
        // The XDG base directory specification names these two folders for when the variable is
        // unset or empty.
        dirs = "/usr/local/share:/usr/share";
    }
    std::istringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');) {
        if (!dir.empty()) {
            folders.push_back(dir + (dir.back() == '/' ? "" : "/") + "applications/");
        }
    }
    return folders;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Takes the extension with or without one leading dot, in any case: ".VCF" and "vcf" are looked up
// alike. The user's own file is asked before the system's, so it can override it.
std::string MimeTypeForExtension(std::string extension) {
    if (!extension.empty() && extension[0] == '.') {
        extension.erase(0, 1);
    }
    extension = LowerAscii(extension);
    if (extension.empty()) {
        return "";
    }
    const std::string home = EnvVar("HOME");
    if (!home.empty()) {
        if (std::string type = FindInMimeTypes(home + "/.mime.types", extension); !type.empty()) {
            return type;
        }
    }
    return FindInMimeTypes("/etc/mime.types", extension);
}

std::string DefaultApplication(const std::string& mimeType) {
    if (mimeType.empty()) {
        return "";
    }
    const auto result = RunAndCapture({"xdg-mime", "query", "default", mimeType});
    if (!result || result->exitCode != 0) {
        return "";
    }
    // xdg-mime may list several ids separated by ';': the first is the default.
    const std::string out = Trim(result->out);
    // Without a ';' find gives npos and substr keeps the whole text; "a.desktop;b.desktop" becomes
    // "a.desktop".
    return out.substr(0, out.find(';'));
}

// An id with a slash is refused, which keeps the lookup to files directly inside the application
// folders.
std::string FindDesktopFile(const std::string& desktopId) {
    if (desktopId.empty() || desktopId.find('/') != std::string::npos) {
        return "";
    }
    for (const auto& folder : ApplicationFolders()) {
        const std::string path = folder + desktopId;
        if (std::ifstream(path).good()) {
            return path;
        }
    }
    return "";
}

// Looks for a menu entry whose command starts with exactly this program text, so "/usr/bin/orbly"
// doesn't match an entry that says just "orbly". Folders are searched in order, but within one
// folder the listing order is unspecified, so which of several matches is returned is too.
std::string MenuEntryStarting(const std::string& program) {
    const auto starts = [&](const std::filesystem::path& file) {
        if (file.extension() != ".desktop") {
            return false;
        }
        const auto entry = ReadDesktopEntry(file.string());
        const auto args = entry ? ExecArguments(*entry, "") : std::nullopt;
        return args && !args->empty() && args->front() == program;
    };
    for (const auto& folder : ApplicationFolders()) {
        std::error_code ec;
        // With an error code, opening a missing folder gives an empty range instead of an
        // exception, so XDG folders that don't exist are passed over.
        for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
            // Subfolders are searched one level deep and no further.
            if (item.is_directory(ec)) {
                for (const auto& inner : std::filesystem::directory_iterator(item.path(), ec)) {
                    if (starts(inner.path())) {
                        return inner.path().string();
                    }
                }
            } else if (starts(item.path())) {
                return item.path().string();
            }
        }
    }
    return "";
}

std::optional<DesktopEntry> DefaultEntryFor(const std::string& mimeType) {
    const std::string path = FindDesktopFile(DefaultApplication(mimeType));
    // An empty path covers each earlier failure: no type, no default application, or no file for
    // its id.
    if (path.empty()) {
        return std::nullopt;
    }
    return ReadDesktopEntry(path);
}

std::string OpenCommandFor(const std::string& mimeType) {
    const auto entry = DefaultEntryFor(mimeType);
    return entry ? ExecCommandLine(*entry) : "";
}

std::string MimeTypeForTarget(const std::string& target) {
    // An address: letters, digits, + - . up to a colon, not a path.
    const auto colon = target.find(':');
    // The colon must be at index 2 or later, so a single letter before it, as in "C:", isn't taken
    // for a scheme. "MAILTO:" followed by an address gives "x-scheme-handler/mailto".
    if (colon != std::string::npos && colon > 1 && target[0] != '/') {
        const std::string scheme = target.substr(0, colon);
        if (scheme.find_first_not_of(
                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") ==
            std::string::npos) {
            return "x-scheme-handler/" + LowerAscii(scheme);
        }
    }
    const auto slash = target.find_last_of('/');
    const auto dot = target.find_last_of('.');
    // The dot counts only after the last slash. In "/a.b/notes" the dot is at 2 and the slash at
    // 4, so the folder's dot isn't mistaken for the start of an extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        if (std::string type = MimeTypeForExtension(target.substr(dot + 1)); !type.empty()) {
            return type;
        }
    }
    // Comes last because it starts another process, and is reached only when neither scheme nor
    // extension gave a type.
    const auto result = RunAndCapture({"xdg-mime", "query", "filetype", target});
    return result && result->exitCode == 0 ? Trim(result->out) : "";
}

}  // namespace orbly::platform
