#include "platform/Associations.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"

namespace orbly::platform {
namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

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

std::vector<std::string> ApplicationFolders() {
    std::vector<std::string> folders = {ProgramsDirectory()};
    std::string dirs = EnvVar("XDG_DATA_DIRS");
    if (dirs.empty()) {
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
    return out.substr(0, out.find(';'));
}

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

std::string ExecToCommand(const std::string& exec) {
    std::string command;
    bool placed = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] != '%' || i + 1 == exec.size()) {
            command += exec[i];
            continue;
        }
        const char code = exec[++i];
        switch (code) {
            case '%':
                command += '%';
                break;
            case 'f':
            case 'F':
            case 'u':
            case 'U':
                if (!placed) {
                    command += "\"%1\"";
                    placed = true;
                }
                break;
            default:  // %i, %c, %k and the deprecated codes carry nothing we pass
                // Drop the space the removed code leaves doubled.
                if (!command.empty() && command.back() == ' ' && i + 1 < exec.size() &&
                    exec[i + 1] == ' ') {
                    ++i;
                }
                break;
        }
    }
    command = Trim(command);
    if (!placed && !command.empty()) {
        command += " \"%1\"";
    }
    return command;
}

std::string OpenCommandFor(const std::string& mimeType) {
    const std::string path = FindDesktopFile(DefaultApplication(mimeType));
    if (path.empty()) {
        return "";
    }
    std::ifstream in(path);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (!line.empty() && line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
        } else if (inEntry && line.rfind("Exec=", 0) == 0) {
            return ExecToCommand(line.substr(5));
        }
    }
    return "";
}

}  // namespace orbly::platform
