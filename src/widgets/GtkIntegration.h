// The few things wxWidgets leaves out of GTK that the program needs: menus that show their keys
// without GTK running them, and a file chooser that lists only programs.
#pragma once

#include <wx/string.h>

class wxFileDialog;
class wxTopLevelWindow;

namespace orbly::widgets {

// The menu bar's shortcuts stay written in its menus, but GTK no longer runs them by itself: the
// window decides, key by key, whether the focused control or the program's command gets a key
// (a text field keeps Ctrl+A for select all). Call after the menu bar is set.
void LeaveMenuKeysToTheWindow(wxTopLevelWindow& window);

// The file dialog lists folders and, of the files, only those the user may run, under `label`.
void ListOnlyPrograms(wxFileDialog& dialog, const wxString& label);

}  // namespace orbly::widgets
