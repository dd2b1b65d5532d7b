// The editing commands of a text field's context menu (Undo, Cut, Copy, Paste, Delete,
// Select All), for fields whose right click also offers the program's own entries: the menu
// replaces the toolkit's, so these must not be lost.
#pragma once

class wxMenu;
class wxTextEntry;
class wxWindow;

namespace orbly::widgets {

// Appends the editing items, each enabled when it can act now.
void AppendTextEditItems(wxMenu& menu, const wxWindow& field, wxTextEntry& entry);
// Runs the item `id` if it is one of them; whether it was.
bool RunTextEditItem(int id, const wxWindow& field, wxTextEntry& entry);

}  // namespace orbly::widgets
