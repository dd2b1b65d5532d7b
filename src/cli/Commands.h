// The commands of orbly-cli. Each takes its arguments (after the command word) and returns the
// process exit status: 0 done, 1 refused or failed (the reason on standard error), 2 misuse.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbly::cli {

using Args = std::vector<std::string>;

int CommandNew(const Args& args);
int CommandDump(const Args& args);
int CommandResave(const Args& args);
int CommandTree(const Args& args);
int CommandTip(const Args& args);
int CommandOptions(const Args& args);
int CommandExport(const Args& args);
int CommandExportSelected(const Args& args);
int CommandImport(const Args& args);
int CommandClip(const Args& args);
int CommandQr(const Args& args);
int CommandDuplicates(const Args& args);
int CommandSync(const Args& args);
int CommandPrint(const Args& args);

// Shared by the commands: a number argument within [low, high], or nothing.
std::optional<long> NumberArg(const std::string& text, long low, long high);

}  // namespace orbly::cli
