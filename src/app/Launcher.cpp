#include "app/Launcher.h"

#include <cstring>

#include "app/SystemErrors.h"
#include "platform/Process.h"

namespace orbly::app {

int ShellExecuteResult(const std::string& file) {
    const auto result = platform::RunAndCapture({"xdg-open", file});
    if (!result) {
        return 31;  // no opener at all: nothing is associated
    }
    // xdg-open: 0 done, 1 bad arguments, 2 file not found, 3 no program found, 4 action failed.
    switch (result->exitCode) {
        case 0:
            return 33;
        case 2:
            return 2;
        case 3:
            return 31;
        case 4:
            return 27;
        default:
            return 0;
    }
}

bool ShellOpen(IDocumentUi& ui, const std::string& file) {
    if (const auto text = ShellErrorText(ShellExecuteResult(file))) {
        ui.MessageBox(std::string(LoadString(*text)), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

bool SpawnExternalProgram(IDocumentUi& ui, const std::string& program,
                          const std::string& commandLine) {
    std::vector<std::string> argv;
    if (commandLine.empty()) {
        argv = platform::SplitCommandLine(program);
    } else {
        argv = platform::SplitCommandLine(commandLine);
        if (argv.empty()) {
            argv.push_back(program);
        }
        argv[0] = program;  // the program named runs, whatever the first word says
    }
    const int err = platform::SpawnDetached(argv);
    if (err != 0) {
        ui.MessageBox(std::strerror(err), MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    return true;
}

void PlaySoundFile(const std::string& path) {
    // PulseAudio's or PipeWire's player where the desktop has one, else ALSA's.
    for (const char* player : {"paplay", "pw-play", "aplay"}) {
        if (platform::SpawnDetached({player, path}) == 0) {
            return;
        }
    }
}

}  // namespace orbly::app
