// Typing undo for a text field. The toolkit's single-line entries keep no undo history, so
// Edit | Undo and Ctrl+Z would do nothing in them; each field of the form gets one of these.
#pragma once

#include <wx/string.h>

#include "core/TextUndo.h"

class wxTextEntry;
class wxWindow;

namespace orbly::widgets {

class CFieldUndo {
public:
    // `window` is the field (a combo box or a text control), `entry` its text.
    CFieldUndo(wxWindow& window, wxTextEntry& entry);
    ~CFieldUndo();
    CFieldUndo(const CFieldUndo&) = delete;
    CFieldUndo& operator=(const CFieldUndo&) = delete;

    bool CanUndo() const { return m_history.CanUndo(); }
    void Undo();
    // The program put a new text in the field: what was typed before is no longer undoable.
    void Forget();

    // The history of the field that holds `focus` (the field itself or its edit part), if any.
    static CFieldUndo* For(const wxWindow* focus);

private:
    wxWindow& m_window;
    wxTextEntry& m_entry;
    CTextUndo m_history;
    std::wstring m_last;  // the text as it was after the last change
};

}  // namespace orbly::widgets
