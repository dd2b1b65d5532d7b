#include "app/Features.h"

#include "app/FrameRules.h"
#include "core/CommandIds.h"

namespace orbly::app {

void RegisterFeatureCommands(CCommandTable& commands, ICommandHost& host) {
    RegisterOptionCommands(commands, host);
}

void RegisterOptionCommands(CCommandTable& commands, ICommandHost& host) {
    commands.Add(
        cmd::ID_SOUNDS_OFF,
        [&host](int) {
            const CommandContext context = host.Context({});
            RunToggleSounds(context.settings, context.ui);
        },
        [&host](int) {
            return CommandState{true, host.Context({}).settings.bSoundsOff == 1};
        });
}

}  // namespace orbly::app
