// The menu tables as wx builds them, and key presses as the accelerator table reads them.
#pragma once

#include <optional>
#include <vector>

#include "app/MenuLayout.h"

class wxMenu;
class wxKeyEvent;

namespace orbly::app {

// A menu of the entries, each with its status text and the key that runs it, and for commands
// their toolbar picture; the caller owns it.
wxMenu* BuildMenu(const std::vector<MenuEntry>& entries);
// The key of a key press in the accelerator table's terms (`command` 0); nothing for a key the
// table cannot hold.
std::optional<Accelerator> KeyOf(const wxKeyEvent& event);

}  // namespace orbly::app
