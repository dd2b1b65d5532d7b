#include "platform/SingleInstance.h"

#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdlib>

#include "platform/File.h"

namespace orbly::platform {

bool IsInstanceRunning(const std::string& configFolder) {
    std::string text;
    try {
        text = ReadWholeFile(configFolder + kInstanceGuardName);
    } catch (const FileError&) {
        return false;
    }
    // The id as digits, ended by a zero byte or the end of the file.
    const std::string digits = text.substr(0, text.find_first_not_of("0123456789"));
    if (digits.empty() || digits.size() > 9) {
        return false;
    }
    const pid_t pid = static_cast<pid_t>(std::strtol(digits.c_str(), nullptr, 10));
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace orbly::platform
