// The features whose commands are not the main window's own: each registers its command ids,
// handlers and enabling rules here, so that a new feature adds a line to this list and leaves
// the main window alone.
#pragma once

#include "core/CommandHost.h"
#include "core/CommandTable.h"

namespace orbly::app {

void RegisterFeatureCommands(CCommandTable& commands, ICommandHost& host);

// The option commands that need no window: the Sounds question.
void RegisterOptionCommands(CCommandTable& commands, ICommandHost& host);

}  // namespace orbly::app
