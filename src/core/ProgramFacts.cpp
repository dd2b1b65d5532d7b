/*
 * Answers each question about installed programs with a fresh lookup, so nothing is cached and a
 * changed registration shows at the next call. Answers kept under one fixed key go through Value,
 * which turns a failed read into an empty optional, while the web page program is first resolved
 * through its file class.
 */
#include "core/ProgramFacts.h"

#include "core/ProgramRegistry.h"

namespace orbly {
namespace {

std::optional<std::string> Value(platform::RegRoot root, const std::string& key) {
    std::string value;
    if (!GetAlienRegValue(root, key, "", value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::string> CRegistryProgramFacts::MailCommand() const {
    return Value(platform::RegRoot::ClassesRoot, "mailto\\shell\\open\\command");
}

std::optional<std::string> CRegistryProgramFacts::OutlookCommand() const {
    return Value(platform::RegRoot::ClassesRoot, "outlook\\shell\\open\\command");
}

std::optional<std::string> CRegistryProgramFacts::HtmlProgram() const {
    std::string program;
    if (!GetProgramPathFromRegistry(program, ".htm")) {
        return std::nullopt;
    }
    return program;
}

std::optional<std::string> CRegistryProgramFacts::NetscapeProgram() const {
    auto icon = Value(platform::RegRoot::ClassesRoot, "NetscapeMarkup\\DefaultIcon");
    // For "N.exe,0" the size is 7, so erasing from 5 leaves "N.exe". Text shorter than two
    // characters is emptied, because size() - 2 would wrap around and make erase throw.
    if (icon) {
        // "C:\...\netscape.exe,0": the last two characters are the icon's index.
        icon->erase(icon->size() >= 2 ? icon->size() - 2 : 0);
    }
    return icon;
}

std::optional<std::string> CRegistryProgramFacts::InternetExplorerProgram() const {
    return Value(platform::RegRoot::LocalMachine,
                 "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE");
}

std::string CRegistryProgramFacts::ProductVersion(const std::string& path) const {
    return GetClientVersion(path);
}

}  // namespace orbly
