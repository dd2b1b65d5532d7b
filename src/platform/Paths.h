// Where the program keeps and finds things. Every folder the program uses comes from here.
//
// Environment overrides, for tests and unusual installs:
//   ORBLY_PROGRAM_DIR   the folder of the shipped files (default: the executable's folder, or
//                       share/orbly/ beside it in a system-wide installation)
//   ORBLY_CONFIG_DIR    the per-user configuration folder (default: $XDG_CONFIG_HOME/Orbly)
//   XDG_CONFIG_HOME, XDG_DATA_HOME, HOME   as the XDG base directory rules say
#pragma once

#include <string>

namespace orbly::platform {

// The folder a shipped copy of the program's files is recognised by.
inline constexpr const char* kShippedMarker = "Tmplates";

// The folder of the running executable, with a trailing '/'.
std::string ExecutableDirectory();
// The folder of the program's shipped files for an executable in `executableDirectory`: that
// folder itself when it holds them (the build tree, an OBInstall installation), else
// "../share/orbly/" beside it when that holds them (a system-wide installation).
std::string ShippedFilesIn(const std::string& executableDirectory);
// The folder of the program's shipped files (templates, help, sounds, the sample book), with a
// trailing '/'.
std::string ProgramDirectory();
// ProgramDirectory() + name; a leading '/' or '\' of name is dropped first.
std::string ProgramFile(std::string name);
// One of the program's executables, beside the running one.
std::string ExecutableFile(const std::string& name);
// Whether the shipped files are those of a system-wide installation (share/orbly/), which the
// program never writes to, even where it could (run by root).
bool IsSystemWideInstallation();
// Where the program writes its own files for the user (letters, the user's templates and tags,
// the downloaded advertisements, the list of files to delete): the program folder when the user
// may write there and it is not a system-wide installation (the build tree, an OBInstall
// installation), else the user's data folder (created when missing).
std::string UserFilesDirectory();
// The user's copy of a file the program also ships, when there is one, else the shipped one.
std::string UserOrShippedFile(const std::string& name);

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
