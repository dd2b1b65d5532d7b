// Where the program keeps and finds things. Every folder the program uses comes from here.
//
// Environment overrides, for tests and unusual installs:
//   ORBLY_PROGRAM_DIR   the program directory (default: the running executable's folder)
//   ORBLY_CONFIG_DIR    the per-user configuration folder (default: $XDG_CONFIG_HOME/Orbly)
//   XDG_CONFIG_HOME, XDG_DATA_HOME, HOME   as the XDG base directory rules say
#pragma once

#include <string>

namespace orbly::platform {

// The folder of the running program, with a trailing '/'. The program's own files live here.
std::string ProgramDirectory();
// ProgramDirectory() + name; a leading '/' or '\' of name is dropped first.
std::string ProgramFile(std::string name);

// The per-user configuration folder ("Orbly" in the XDG configuration home), with a trailing '/'.
// It holds the options file and the registry store, as the Windows directory did.
std::string ConfigDirectory();
// The folder for the setup program's system files, below the configuration folder.
std::string SystemDirectory();
// The XDG autostart folder (the Windows Startup folder), with a trailing '/'.
std::string AutostartDirectory();
// The XDG applications folder (the Start menu's Programs folder), with a trailing '/'.
std::string ProgramsDirectory();

// The program's folder for the user's data ("Orbly" in the XDG data home), with a trailing '/'.
std::string DataDirectory();

// Whether the running user may create files in the folder.
bool IsWritableDirectory(const std::string& path);

// The user's documents folder (XDG_DOCUMENTS_DIR of the user's folder list), with a trailing
// '/'; the home folder when there is none.
std::string DocumentsDirectory();

// Creates a folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

// An environment variable's value, or "" when it is not set.
std::string EnvVar(const char* name);

// The login name of the user running the program, or "" when the system cannot tell.
std::string LoginName();

}  // namespace orbly::platform
