// Opening documents and addresses with their programs, and starting programs. Programs start
// from argument vectors; nothing passes through a shell.
#pragma once

#include <string>

#include "core/DocumentUi.h"

namespace orbly::app {

// Opens a document or address with the program the desktop associates with it (xdg-open) and
// returns the result in the shell's terms: above 32 success, else an error code. The error
// codes with a text are shown; they and only they make `ShellOpen` report false.
int ShellExecuteResult(const std::string& file);
bool ShellOpen(IDocumentUi& ui, const std::string& file);

// Starts a program. With a command line, `program` is the program and the command line its
// arguments (the first of which names the program, as Windows passes it); without one,
// `program` is the whole command line. A failure shows the system's text for the error.
bool SpawnExternalProgram(IDocumentUi& ui, const std::string& program,
                          const std::string& commandLine);

// Plays a wave file without waiting, with the desktop's sound player; silent when there is none.
void PlaySoundFile(const std::string& path);

}  // namespace orbly::app
