// The features whose commands are not the main window's own: each registers its command ids,
// handlers and enabling rules here, so that a new feature adds a line to this list and leaves
// the main window alone.
#pragma once

#include <functional>

#include "core/CommandHost.h"
#include "core/CommandTable.h"

namespace orbly::app {

// `showConfirmations` opens the "Confirmation dialogs" sheet and takes its values on OK.
void RegisterFeatureCommands(CCommandTable& commands, ICommandHost& host,
                             std::function<void()> showConfirmations);

// The Sounds command: the question, and the sheet it may open.
void RegisterOptionCommands(CCommandTable& commands, ICommandHost& host,
                            std::function<void()> showConfirmations);

}  // namespace orbly::app
