/*
 * Turns a program, document or address into an argument vector and starts it through
 * SpawnDetached, reporting failures as a LaunchResult. The two Open functions look up a desktop
 * entry, expand it with ExecArguments and end in StartProgram, while PlaySoundFile calls
 * SpawnDetached itself. PrivateTempDirectory stands apart: it makes and checks the folder for
 * files passed to other programs.
 */
#include "platform/Launcher.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Associations.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace orbly::platform {
namespace {

LaunchResult FromErrno(int err) {
    switch (err) {
        case 0:
            return {};
        case ENOENT:
        case ENOTDIR:
            return {LaunchError::ProgramNotFound, err};
        case EACCES:
        case EPERM:
        case ENOEXEC:
            return {LaunchError::NoPermission, err};
        case E2BIG:
            return {LaunchError::TooLong, err};
        default:
            return {LaunchError::Failed, err};
    }
}

bool IsAddress(const std::string& target) {
    return MimeTypeForTarget(target).rfind("x-scheme-handler/", 0) == 0;
}

}  // namespace

LaunchResult StartProgram(const std::vector<std::string>& argv,
                          const std::string& workingDirectory) {
    if (argv.empty() || argv[0].empty()) {
        return {LaunchError::ProgramNotFound, ENOENT};
    }
    return FromErrno(SpawnDetached(argv, workingDirectory));
}

LaunchResult OpenWithDefaultApplication(const std::string& target) {
    // An address has no file behind it, so only other targets must exist.
    if (!IsAddress(target) && !FileExists(target)) {
        return {LaunchError::TargetNotFound, ENOENT};
    }
    const auto entry = DefaultEntryFor(MimeTypeForTarget(target));
    if (!entry) {
        return {LaunchError::NoApplication, 0};
    }
    const auto argv = ExecArguments(*entry, target);
    if (!argv) {
        return {LaunchError::NoApplication, 0};
    }
    return StartProgram(*argv);
}

LaunchResult OpenWithApplicationFor(const std::vector<std::string>& mimeTypes,
                                    const std::string& target) {
    for (const std::string& type : mimeTypes) {
        const auto entry = DefaultEntryFor(type);
        if (!entry) {
            continue;
        }
        const auto argv = ExecArguments(*entry, target);
        // An entry that gives no arguments passes the turn to the next type, but a failed start is
        // returned as it is.
        if (argv) {
            return StartProgram(*argv);
        }
    }
    return {LaunchError::NoApplication, 0};
}

void PlaySoundFile(const std::string& path) {
    // PulseAudio's or PipeWire's player where the desktop has one, else ALSA's.
    for (const char* player : {"paplay", "pw-play", "aplay"}) {
        // Zero means that the player started; whether it can play the file is not known here.
        if (SpawnDetached({player, path}) == 0) {
            return;
        }
    }
}

std::string PrivateTempDirectory() {
    std::string folder = EnvVar("XDG_RUNTIME_DIR");
    if (!folder.empty()) {
        folder += "/orbly";
    } else {
        folder = EnvVar("TMPDIR");
        if (folder.empty()) {
            folder = "/tmp";
        }
        // The folder above may be shared, so the user id keeps names apart: user 1000 gets
        // /tmp/orbly-1000 by default.
        folder += "/orbly-" + std::to_string(::getuid());
    }
    // A folder that already exists passes here and is checked below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return "";
    }
    struct stat info {};
    // lstat: a symbolic link planted in its place is not followed.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) {
        return "";
    }
    return folder + "/";
}

}  // namespace orbly::platform
