// Opening documents and addresses with their programs and starting chosen programs, with the
// program's messages when that fails. Nothing waits for the program started and nothing passes
// through a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DocumentUi.h"
#include "core/StringTable.h"
#include "platform/Launcher.h"

namespace orbly {

// The message for a failed launch of `program` (a document's program: its name is not known, so
// the texts name the document); nothing when it started.
std::optional<std::string> LaunchErrorMessage(const platform::LaunchResult& result,
                                              const std::string& program);

// Opens a document or address with the desktop's default application for it. A failure is
// shown (error icon) and gives false.
bool ShellOpen(IDocumentUi& ui, const std::string& target);

// Starts a chosen program with exactly these arguments (argv[0] the program's path or name).
// A failure is shown with its own text (error icon) and gives false.
bool StartProgram(IDocumentUi& ui, const std::vector<std::string>& argv,
                  const std::string& workingDirectory = "");

}  // namespace orbly
