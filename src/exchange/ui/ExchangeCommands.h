// The import and export commands of the File menu and the directory's menus, with their dialogs.
#pragma once

#include "core/CommandHost.h"
#include "core/CommandTable.h"

class wxWindow;

namespace orbly::exchange {

// File | Import ... (33021), File | Export ... (33020), Export Selected entries... (33028) and
// the directory's Export (33089, with the selected item chosen in the list).
void RegisterExchangeCommands(CCommandTable& commands, ICommandHost& host, wxWindow& parent);

}  // namespace orbly::exchange
