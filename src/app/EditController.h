// Copy, Cut, Paste and Delete on the main window: the directory's own when it has the focus,
// else the focused text field's; Delete asks the form, then the directory drops its item.
#pragma once

#include "core/CommandTable.h"

class wxTextEntry;
class wxWindow;

namespace orbly::views {
class COBFormView;
class COBTreeView;
}  // namespace orbly::views

namespace orbly::app {

// The text field (or combo box) with the keyboard focus in the active window, if any.
wxTextEntry* FocusedEntry();
// Whether `window` or one of its children has the keyboard focus.
bool HasFocusWithin(const wxWindow& window);

class CEditController {
public:
    CEditController(views::COBTreeView& tree, views::COBFormView& form)
        : m_tree(tree), m_form(form) {}

    void Register(CCommandTable& commands);

private:
    void EditCommand(int command);
    CommandState EditCommandState(int command) const;

    views::COBTreeView& m_tree;
    views::COBFormView& m_form;
};

}  // namespace orbly::app
