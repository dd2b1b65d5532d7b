// Putting a top-level window back where the user left it.
#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

namespace orbly::widgets {

// Before the window is first shown: asks the window manager to place it at `position`. A
// position set the ordinary way is only the program's suggestion, which window managers with
// a placement policy of their own overrule; one the user chose is kept.
void KeepPlacement(wxTopLevelWindow& window, const wxPoint& position);

}  // namespace orbly::widgets
