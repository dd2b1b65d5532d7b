// Runs another program from an argument vector (no shell) and returns what it wrote to its
// standard output, for tests that read our files back with other programs.
#pragma once

#include <string>
#include <vector>

namespace orbly::test {

std::string ProgramOutput(const std::vector<std::string>& argv);

struct ProgramRun {
    int exitCode = -1;   // -1 when it could not start or did not exit normally
    std::string output;  // standard output and standard error together
};
// `inputPath`, when given, is the program's standard input (answers to its questions, or
// /dev/null so that a question ends it instead of waiting on the terminal).
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& inputPath = {});

// Starts a program that runs beside the test (a server), its output going to `logPath`.
// Returns its process id, 0 when it could not start.
int SpawnLogged(const std::vector<std::string>& argv, const std::string& logPath);

}  // namespace orbly::test
