/*
 * Fills a context menu with editing items and later carries out the chosen one. Both halves look
 * up the field's CFieldUndo and fall back to the entry's own undo, so the item's enabled state and
 * its action concern the same history.
 */
#include "widgets/TextEditMenu.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include "widgets/FieldUndo.h"

namespace orbly::widgets {
namespace {

bool HasSelection(const wxTextEntry& entry) {
    long from = 0;
    long to = 0;
    entry.GetSelection(&from, &to);
    return from != to;
}

}  // namespace

void AppendTextEditItems(wxMenu& menu, const wxWindow& field, wxTextEntry& entry) {
    const CFieldUndo* undo = CFieldUndo::For(&field);
    menu.Append(wxID_UNDO)->Enable(undo != nullptr ? undo->CanUndo() : entry.CanUndo());
    menu.AppendSeparator();
    menu.Append(wxID_CUT)->Enable(entry.CanCut());
    menu.Append(wxID_COPY)->Enable(entry.CanCopy());
    menu.Append(wxID_PASTE)->Enable(entry.CanPaste());
    // Delete needs an editable field and a selection. The label is given because the stock text
    // for wxID_CLEAR is not "Delete".
    menu.Append(wxID_CLEAR, "&Delete")->Enable(entry.IsEditable() && HasSelection(entry));
    menu.AppendSeparator();
    menu.Append(wxID_SELECTALL)->Enable(!entry.IsEmpty());
}

bool RunTextEditItem(int id, const wxWindow& field, wxTextEntry& entry) {
    switch (id) {
        case wxID_UNDO:
            if (CFieldUndo* undo = CFieldUndo::For(&field)) {
                undo->Undo();
            } else {
                entry.Undo();
            }
            return true;
        case wxID_CUT:
            entry.Cut();
            return true;
        case wxID_COPY:
            entry.Copy();
            return true;
        case wxID_PASTE:
            entry.Paste();
            return true;
        case wxID_CLEAR: {
            long from = 0;
            long to = 0;
            entry.GetSelection(&from, &to);
            entry.Remove(from, to);
            return true;
        }
        case wxID_SELECTALL:
            entry.SelectAll();
            return true;
        // Any other id belongs to the caller, who has to handle it; true means the id was
        // recognised, not that the text changed.
        default:
            return false;
    }
}

}  // namespace orbly::widgets
