/*
 * Starts programs directly with posix_spawn and hands their output to the tests. The two capturing
 * functions share one helper that gathers output through a pipe and then waits for the exit, so
 * they block until the program is done. SpawnLogged sends output to a file instead and returns
 * without waiting, so ending and reaping that process is left to its caller.
 */
#include "support/ProgramOutput.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orbly::test {

namespace {

ProgramRun Run(const std::vector<std::string>& argv, bool withErrors,
               const std::string& inputPath = {}) {
    ProgramRun run;
    int pipeEnds[2];
    if (argv.empty() || ::pipe(pipeEnds) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (withErrors) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    }
    if (!inputPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    }
    // The child performs these in the order added, so the pipe is closed only after its output
    // streams are duplicates of it.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp looks a bare name up in PATH; SpawnLogged uses posix_spawn, which takes a path.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n = 0;
        // End of file comes only when no write end is left open, hence the parent's close above.
        // Reading before waitpid matters too: a child that fills the pipe would block while the
        // parent waited for it.
        while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
            run.output.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
        }
    }
    ::close(pipeEnds[0]);
    return run;
}

}  // namespace

std::string ProgramOutput(const std::vector<std::string>& argv) {
    return Run(argv, false).output;
}

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& inputPath) {
    return Run(argv, true, inputPath);
}

int SpawnLogged(const std::vector<std::string>& argv, const std::string& logPath) {
    std::vector<char*> args;
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

}  // namespace orbly::test
