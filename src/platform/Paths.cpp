#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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

std::string ProgramDirectory() {
    if (const std::string dir = EnvVar("ORBLY_PROGRAM_DIR"); !dir.empty()) {
        return WithSlash(dir);
    }
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return "./";
    }
    return WithSlash(exe.parent_path().string());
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

std::string SystemDirectory() { return ConfigDirectory() + "system/"; }

std::string AutostartDirectory() { return XdgConfigHome() + "autostart/"; }

std::string ProgramsDirectory() { return XdgDataHome() + "applications/"; }

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

std::string EnvVar(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string LoginName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) {
        return pw->pw_name;
    }
    if (const char* name = ::getlogin(); name != nullptr) {
        return name;
    }
    return "";
}

}  // namespace orbly::platform
