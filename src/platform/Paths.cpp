/*
 * Works out each folder afresh on every call, from environment variables, the password database
 * and the link /proc/self/exe; nothing is cached. WithSlash ends folder names in '/', so a file
 * name can be appended directly. Shipped files are found from the executable's place through
 * ShippedFilesIn, the user's own below the XDG folders, and UserFilesDirectory picks one of the
 * two. EnvVar gives "" for an unset variable, so one set to nothing counts as unset.
 */
#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace orbly::platform {
namespace {

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string HomeDirectory() {
    std::string home = EnvVar("HOME");
    if (home.empty()) {
        // Asked only when HOME gives nothing. The result has no slash added, which is why the XDG
        // defaults begin with one.
        if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_dir != nullptr) {
            home = pw->pw_dir;
        }
    }
    return home.empty() ? "/tmp" : home;
}

std::string XdgConfigHome() {
    const std::string dir = EnvVar("XDG_CONFIG_HOME");
    return WithSlash(dir.empty() ? HomeDirectory() + "/.config" : dir);
}

std::string XdgDataHome() {
    const std::string dir = EnvVar("XDG_DATA_HOME");
    return WithSlash(dir.empty() ? HomeDirectory() + "/.local/share" : dir);
}

}  // namespace

std::string ExecutableDirectory() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // Without the link, paths become relative to the current directory.
        return "./";
    }
    return WithSlash(exe.parent_path().string());
}

std::string ShippedFilesIn(const std::string& executableDirectory) {
    std::error_code ec;
    // The error_code form makes a missing or unreadable folder count as "no" instead of throwing.
    if (std::filesystem::is_directory(executableDirectory + kShippedMarker, ec)) {
        return executableDirectory;
    }
    const std::string shared = executableDirectory + "../share/orbly/";
    if (std::filesystem::is_directory(shared + kShippedMarker, ec)) {
        // Resolves links and "..": for "/usr/bin/" the result is "/usr/share/orbly/", not
        // "/usr/bin/../share/orbly/".
        return WithSlash(std::filesystem::weakly_canonical(shared, ec).string());
    }
    // With the marker in neither place the executable's folder is still the answer, so
    // IsSystemWideInstallation() says false.
    return executableDirectory;
}

std::string ProgramDirectory() {
    if (const std::string dir = EnvVar("ORBLY_PROGRAM_DIR"); !dir.empty()) {
        return WithSlash(dir);
    }
    return ShippedFilesIn(ExecutableDirectory());
}

std::string ExecutableFile(const std::string& name) {
    return ExecutableDirectory() + name;
}

bool IsSystemWideInstallation() {
    // The two folders differ only when ShippedFilesIn chose share/orbly/. The override is ruled
    // out first, since it would make them differ too.
    return EnvVar("ORBLY_PROGRAM_DIR").empty() && ProgramDirectory() != ExecutableDirectory();
}

std::string UserFilesDirectory() {
    const std::string program = ProgramDirectory();
    if (!IsSystemWideInstallation() && IsWritableDirectory(program)) {
        return program;
    }
    const std::string data = DataDirectory();
    MakeDirectories(data);
    return data;
}

std::string UserOrShippedFile(const std::string& name) {
    const std::string own = UserFilesDirectory() + name;
    std::error_code ec;
    return std::filesystem::exists(own, ec) ? own : ProgramFile(name);
}

std::string ProgramFile(std::string name) {
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) {
        name.erase(0, 1);
    }
    return ProgramDirectory() + name;
}

std::string ConfigDirectory() {
    if (const std::string dir = EnvVar("ORBLY_CONFIG_DIR"); !dir.empty()) {
        return WithSlash(dir);
    }
    return XdgConfigHome() + "Orbly/";
}

std::string SystemDirectory() {
    return ConfigDirectory() + "system/";
}

std::string AutostartDirectory() {
    return XdgConfigHome() + "autostart/";
}

std::string ProgramsDirectory() {
    return XdgDataHome() + "applications/";
}

std::string DataDirectory() {
    return XdgDataHome() + "Orbly/";
}

bool IsWritableDirectory(const std::string& path) {
    // Creating a file in a folder takes search permission as well as write permission.
    return ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string DocumentsDirectory() {
    // user-dirs.dirs holds shell-style lines: XDG_DOCUMENTS_DIR="$HOME/Documents".
    const std::string home = HomeDirectory();
    std::ifstream dirs(XdgConfigHome() + "user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        // The length test keeps a line that is just the key from passing: its opening quote would
        // also serve as the closing one, and the length below would wrap around.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') {
            continue;
        }
        // For the line above: 35 characters less 19 for the key and 1 for the closing quote leaves
        // the 15 of "$HOME/Documents".
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            value = home + value.substr(5);
        }
        std::error_code ec;
        // A relative or missing folder is passed over, and a later line may still supply one.
        if (!value.empty() && value[0] == '/' && std::filesystem::is_directory(value, ec)) {
            return WithSlash(value);
        }
    }
    return WithSlash(home);
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories also returns false when the folder was already there, so the final state
    // decides.
    return std::filesystem::is_directory(path, ec);
}

std::string EnvVar(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string LoginName() {
    // The password database comes first because getlogin() depends on a login session and can fail
    // without a terminal.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) {
        return pw->pw_name;
    }
    if (const char* name = ::getlogin(); name != nullptr) {
        return name;
    }
    return "";
}

}  // namespace orbly::platform
