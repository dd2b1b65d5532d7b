// Desktop entries (.desktop files, as freedesktop.org defines them): the fields a launch
// needs, and the argument vector their Exec line gives for one document or address.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbly::platform {

struct DesktopEntry {
    std::string exec;  // the Exec value, string escapes already resolved
    std::string name;
    std::string icon;
    std::string file;  // where the entry was read from (%k)
};

// The [Desktop Entry] group of a file; nothing when the file cannot be read or has no Exec.
std::optional<DesktopEntry> ReadDesktopEntry(const std::string& path);

// The argument vector that opens `target` with the entry: the Exec line split by its quoting
// rules (no shell ever reads it), %f %u %F %U replaced by the target as exactly one argument,
// %i by "--icon" and the icon, %c by the name, %k by the entry's file, %% by %, the obsolete
// codes dropped; the target appended when the line has no code for it. An empty target drops
// the file codes. Nothing when the line is empty or a quote is not closed.
std::optional<std::vector<std::string>> ExecArguments(const DesktopEntry& entry,
                                                      const std::string& target);

// The command-line form of the same, as the program's open commands read it: each argument
// quoted where it must be and the program path always, the target as "%1", for example
// "/opt/my app/writer" --open "%1".
std::string ExecCommandLine(const DesktopEntry& entry);

}  // namespace orbly::platform
