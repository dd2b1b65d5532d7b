/*
 * Decides by keyboard focus who carries out an edit command and whether the command is enabled.
 * EditCommand and EditCommandState choose in the same order, first the tree and then the nearest
 * text entry, so a change to one must be matched in the other. The focus is looked up afresh on
 * each call and nothing is kept in between. FocusedEntry and HasFocusWithin are free functions,
 * and the help and history controllers use them too.
 */
#include "app/EditController.h"

#include <wx/window.h>
// After the window header: the text entry header needs its declarations.
#include <wx/textentry.h>

#include "core/CommandIds.h"
#include "views/OBFormView.h"
#include "views/OBTreeView.h"
#include "widgets/GtkIntegration.h"

namespace orbly::app {

void CEditController::Register(CCommandTable& t) {
    for (const int id : {cmd::ID_EDIT_COPY, cmd::ID_EDIT_CUT, cmd::ID_EDIT_PASTE}) {
        t.Add(
            id, [this](int command) { EditCommand(command); },
            [this](int command) { return EditCommandState(command); });
    }
    // Deleting: the form asks and deletes the record, then the directory drops its item.
    t.Add(
        cmd::ID_DELETE_CONTACT,
        [this](int) {
            // The form goes first because its result decides: when it returns false, the tree
            // keeps its item.
            if (m_form.OnCommandDelete()) {
                m_tree.OnCommandDelete();
            }
        },
        [this](int) {
            return CommandState{m_tree.OnUpdateCommandDelete(), false};
        });
}

wxTextEntry* FocusedEntry() {
    wxWindow* focus = wxWindow::FindFocus();
    // The focus can sit in a child of the control that is the text entry, so the parents are tried
    // too. wxTextEntry is not derived from wxWindow, hence the dynamic_cast across the two bases.
    for (wxWindow* w = focus; w != nullptr; w = w->GetParent()) {
        if (auto* entry = dynamic_cast<wxTextEntry*>(w)) {
            return entry;
        }
        // Stopping at the top-level window keeps a focus inside a dialog from finding an entry in
        // the window that owns it.
        if (w->IsTopLevel()) {
            break;
        }
    }
    return nullptr;
}

bool HasFocusWithin(const wxWindow& window) {
    wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == &window || window.IsDescendant(focus));
}

void CEditController::EditCommand(int command) {
    if (HasFocusWithin(m_tree)) {
        if (command == cmd::ID_EDIT_COPY) {
            m_tree.EditCopy();
        } else if (command == cmd::ID_EDIT_PASTE) {
            m_tree.EditPaste();
        }
        // Cut also ends here, though the tree does nothing with it, so it can't fall through to a
        // text field.
        return;
    }
    wxTextEntry* entry = FocusedEntry();
    if (entry == nullptr) {
        return;
    }
    switch (command) {
        case cmd::ID_EDIT_COPY:
            entry->Copy();
            break;
        case cmd::ID_EDIT_CUT:
            entry->Cut();
            break;
        case cmd::ID_EDIT_PASTE:
            entry->Paste();
            break;
        default:
            break;
    }
}

CommandState CEditController::EditCommandState(int command) const {
    if (HasFocusWithin(m_tree)) {
        switch (command) {
            case cmd::ID_EDIT_COPY:
                return {m_tree.UpdateEditCopy(), false};
            case cmd::ID_EDIT_PASTE:
                return {m_tree.UpdateEditPaste(), false};
            default:
                return {false, false};
        }
    }
    wxTextEntry* entry = FocusedEntry();
    if (entry == nullptr) {
        return {false, false};
    }
    switch (command) {
        case cmd::ID_EDIT_COPY:
            return {entry->CanCopy(), false};
        case cmd::ID_EDIT_CUT:
            return {entry->CanCut(), false};
        case cmd::ID_EDIT_PASTE:
            // Paste needs both an editable field and text on the clipboard; either one missing
            // disables it.
            return {entry->IsEditable() && widgets::ClipboardHoldsText(), false};
        default:
            return {false, false};
    }
}

}  // namespace orbly::app
