/*
 * Adds the Sounds toggle to the command table, with RegisterFeatureCommands as the entry point
 * that moves the callback on to RegisterOptionCommands.
 */
#include "app/Features.h"

#include "app/FrameRules.h"
#include "core/CommandIds.h"

namespace orbly::app {

void RegisterFeatureCommands(CCommandTable& commands, ICommandHost& host,
                             std::function<void()> showConfirmations) {
    RegisterOptionCommands(commands, host, std::move(showConfirmations));
}

void RegisterOptionCommands(CCommandTable& commands, ICommandHost& host,
                            std::function<void()> showConfirmations) {
    commands.Add(
        cmd::ID_SOUNDS_OFF,
        [&host, show = std::move(showConfirmations)](int) {
            // The host is captured by reference and asked for its context on each run, so it must
            // outlive the table.
            const CommandContext context = host.Context({});
            RunToggleSounds(context.settings, context.ui, show);
        },
        [&host](int) {
            return CommandState{true, host.Context({}).settings.bSoundsOff == 1};
        });
}

}  // namespace orbly::app
