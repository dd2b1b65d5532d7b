/*
 * Turns the outcome of a platform launch into a message for the user. ShellOpen and StartProgram
 * each make one platform call and pass its result to LaunchErrorMessage. A text that comes back is
 * shown in an error box and gives false; no text means the launch succeeded.
 */
#include "core/Launching.h"

#include <cstring>

namespace orbly {

std::optional<std::string> LaunchErrorMessage(const platform::LaunchResult& result,
                                              const std::string& program) {
    using platform::LaunchError;
    switch (result.error) {
        case LaunchError::None:
            return std::nullopt;
        case LaunchError::NoApplication:
            return std::string(LoadString(StringId::ShellNoAssociation));
        case LaunchError::TargetNotFound:
            return std::string(LoadString(StringId::ShellFileNotFound));
        case LaunchError::ProgramNotFound:
            return FormatString(StringId::LaunchProgramNotFound, {program});
        case LaunchError::NoPermission:
            return FormatString(StringId::LaunchNoPermission, {program});
        case LaunchError::TooLong:
            return FormatString(StringId::LaunchTooLong, {program});
        case LaunchError::Failed:
            // Leaves the switch for the general text below, the only one that adds the system's
            // own reason, taken from errnoValue.
            break;
    }
    return FormatString(StringId::LaunchFailed, {program, std::strerror(result.errnoValue)});
}

bool ShellOpen(IDocumentUi& ui, const std::string& target) {
    const auto result = platform::OpenWithDefaultApplication(target);
    if (const auto message = LaunchErrorMessage(result, target)) {
        ui.MessageBox(*message, MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

bool StartProgram(IDocumentUi& ui, const std::vector<std::string>& argv,
                  const std::string& workingDirectory) {
    const auto result = platform::StartProgram(argv, workingDirectory);
    // An empty argv still reaches the platform call; only the name used in the message falls back
    // to "", so argv[0] is never read from an empty list.
    if (const auto message = LaunchErrorMessage(result, argv.empty() ? "" : argv[0])) {
        ui.MessageBox(*message, MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace orbly
