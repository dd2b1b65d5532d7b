// Starting other programs. Programs are always started from an argument vector, never through a
// shell, so text from files or contacts cannot change what runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbly::platform {

struct ProcessOutput {
    int exitCode = -1;
    std::string out;  // standard output
};

// Runs argv[0] (searched in PATH) with the arguments, waits for it and returns what it printed;
// nothing when it could not be started.
std::optional<ProcessOutput> RunAndCapture(const std::vector<std::string>& argv);

// Starts argv[0] (searched in PATH) in `workingDirectory` (the current one when empty) and
// does not wait for it: a process group of its own, standard input, output and error on
// /dev/null. Returns 0 when it started, else the system's error number (also for a program
// that exists but cannot be run, or arguments too long for the system).
int SpawnDetached(const std::vector<std::string>& argv, const std::string& workingDirectory = "");

// Splits a command line the way Windows programs read theirs: blanks separate arguments, double
// quotes group them, a backslash escapes a quote. No shell is involved.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

}  // namespace orbly::platform
