// "Setup.files", beside the install log: each program file the installation wrote, with its
// size and hash, so uninstalling removes a file only while it is still the one written and
// keeps a template or sample the user changed.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "setup/InstallFolder.h"

namespace orbly::setup {

inline constexpr const char* kInstalledFilesName = "Setup.files";

// Relative path ("Tmplates/Formal Letter.rtf") to what was written there.
using InstalledFiles = std::map<std::string, FileSum>;

// One line a file: size, hash in 16 hex digits, path; each separated by one blank.
std::string FormatInstalledFiles(const InstalledFiles& files);
// Nothing when the text is not such a list.
std::optional<InstalledFiles> ParseInstalledFiles(const std::string& text);

// Reads and writes the list file; reading gives nothing when it is missing or damaged (an
// installation made before the list was kept).
std::optional<InstalledFiles> ReadInstalledFiles(const std::string& path);
bool WriteInstalledFiles(const std::string& path, const InstalledFiles& files);

}  // namespace orbly::setup
