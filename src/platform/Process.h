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

}  // namespace orbly::platform
