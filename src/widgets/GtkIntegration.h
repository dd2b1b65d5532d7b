// The few things wxWidgets leaves out of GTK that the program needs: menus that show their keys
// without GTK running them, and a file chooser that lists only programs.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/string.h>

#include <optional>

class wxFileDialog;
class wxTopLevelWindow;

namespace orbly::widgets {

// The menu bar's shortcuts stay written in its menus, but GTK no longer runs them by itself: the
// window decides, key by key, whether the focused control or the program's command gets a key
// (a text field keeps Ctrl+A for select all). Call after the menu bar is set.
void LeaveMenuKeysToTheWindow(wxTopLevelWindow& window);

// The icon theme's icon of that name at `size` pixels, and at twice that for dense screens; a
// symbolic icon (the only kind many of Adwaita's actions have) coloured as the text of the
// controls, not in its file's pale grey. Nothing when the theme has no such icon.
std::optional<wxBitmapBundle> ThemeIcon(const wxString& name, int size);

// The file dialog lists folders and, of the files, only those the user may run, under `label`.
void ListOnlyPrograms(wxFileDialog& dialog, const wxString& label);

}  // namespace orbly::widgets
