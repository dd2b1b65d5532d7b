// The mark a running Orbly keeps: the file "Orbly Class" in the configuration folder, created
// and locked by the program's single-instance check with its process id inside, and removed
// when the program ends. Other programs (the setup program) read it to tell whether Orbly runs.
#pragma once

#include <string>

namespace orbly::platform {

inline constexpr const char* kInstanceGuardName = "Orbly Class";

// A process whose id the mark in `configFolder` holds still runs. A mark left by a program
// that crashed names a process that is gone: not running.
bool IsInstanceRunning(const std::string& configFolder);

}  // namespace orbly::platform
