/*
 * Reads values that other programs registered and resolves a file class to the program that opens
 * it. OpenCommand does this in two reads: the class names a type, and the type's key holds the
 * command line. Results are written only on success, so a failed lookup leaves the caller's string
 * as it was.
 */
#include "core/ProgramRegistry.h"

#include "platform/VersionInfo.h"

namespace orbly {
namespace {

constexpr std::size_t kLongestValue = 999;

// The class's open command, with a trailing "\"%1\"" cut.
bool OpenCommand(const std::string& fileClass, std::string& command) {
    std::string type;
    if (!GetAlienRegValue(platform::RegRoot::ClassesRoot, fileClass, "", type)) {
        return false;
    }
    std::string found;
    if (!GetAlienRegValue(platform::RegRoot::ClassesRoot, type + "\\shell\\open\\command", "",
                          found)) {
        return false;
    }
    if (found.size() >= 4 && found.compare(found.size() - 4, 4, "\"%1\"") == 0) {
        found.erase(found.size() - 4);
    }
    // Assigned last because GetAssociatedProgramName passes one string as both fileClass and
    // command.
    command = found;
    return true;
}

}  // namespace

bool GetAlienRegValue(platform::RegRoot root, const std::string& subkey, const std::string& name,
                      std::string& value) {
    platform::CRegVal stored;
    std::string text;
    if (!platform::CRegistry(root).LoadKey(subkey, name, stored) || !stored.GetValue(text)) {
        return false;
    }
    // Longer text is cut to the limit without being reported as a failure.
    value = text.substr(0, kLongestValue);
    return true;
}

bool GetAssociatedProgramName(std::string& text) {
    return OpenCommand(text, text);
}

bool GetProgramPathFromRegistry(std::string& result, const std::string& fileClass) {
    std::string command;
    if (!OpenCommand(fileClass, command)) {
        return false;
    }
    if (!command.empty() && command[0] == '"') {
        const auto close = command.find('"', 1);
        // For "C:\a b.exe" in quotes the closing quote is at 11, so 10 characters are taken from
        // 1. Without a closing quote, everything after the first is kept.
        command = command.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    result = command;
    return true;
}

std::string GetClientVersion(const std::string& path) {
    return platform::CVersionInfo(path, "040904E4", "ProductVersion").Value();
}

}  // namespace orbly
