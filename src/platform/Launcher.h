// Starting other programs for the user: a chosen program from an argument vector, a document or
// address with the desktop's default application, and event sounds. Nothing waits for the
// program started, and nothing passes through a shell.
#pragma once

#include <string>
#include <vector>

namespace orbly::platform {

enum class LaunchError {
    None,
    NoApplication,    // no default application for the document's type
    TargetNotFound,   // the document to open does not exist
    ProgramNotFound,  // the program file does not exist
    NoPermission,     // the program exists but may not be run
    TooLong,          // the arguments exceed what the system passes to a program
    Failed            // any other failure; errnoValue tells which
};

struct LaunchResult {
    LaunchError error = LaunchError::None;
    int errnoValue = 0;
    bool Started() const { return error == LaunchError::None; }
};

// Starts the program argv[0] (a path, or a name searched in PATH) with exactly these arguments.
LaunchResult StartProgram(const std::vector<std::string>& argv,
                          const std::string& workingDirectory = "");

// Opens a file or an address ("https://...", "mailto:...") with the default application of its
// type: the application's desktop entry is found through xdg-mime and its Exec line run with
// the target as one argument.
LaunchResult OpenWithDefaultApplication(const std::string& target);

// Opens `target` (one argument, whatever it holds) with the default application of the first of
// `mimeTypes` that has one: the browser for "x-scheme-handler/http", the word processor for
// "application/rtf". NoApplication when none of them has one.
LaunchResult OpenWithApplicationFor(const std::vector<std::string>& mimeTypes,
                                    const std::string& target);

// Plays a wave file without waiting, with the desktop's sound player; silent when there is none.
void PlaySoundFile(const std::string& path);

// The user's private folder for files handed to other programs: $XDG_RUNTIME_DIR/orbly, else
// $TMPDIR (or /tmp)/orbly-UID; created with mode 0700. "" when it cannot be made safe: it
// exists as a symbolic link, belongs to someone else, or others may enter it.
std::string PrivateTempDirectory();

}  // namespace orbly::platform
