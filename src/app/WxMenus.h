// The menu and accelerator tables as wx builds them.
#pragma once

#include <wx/accel.h>

#include <vector>

#include "app/MenuLayout.h"

class wxMenu;

namespace orbly::app {

wxAcceleratorEntry ToWx(const Accelerator& accel);
// A menu of the entries, each with its status text and, for commands, its toolbar picture; the
// caller owns it.
wxMenu* BuildMenu(const std::vector<MenuEntry>& entries);
// Shows each entry's keys after its label, as the accelerator table makes them work.
void AddAcceleratorTexts(wxMenu& menu, const std::vector<MenuEntry>& entries);

}  // namespace orbly::app
