// The left pane of the main window: the search field above the directory. Typing in the field
// narrows the directory to what the words find at each keystroke; Escape empties the field and
// goes back to the directory; Enter or Down goes down into the contacts found.
#pragma once

#include <wx/panel.h>
#include <wx/srchctrl.h>

#include "views/OBTreeView.h"

namespace orbly::views {

class CDirectoryPane final : public wxPanel {
public:
    CDirectoryPane(wxWindow* parent, COBDoc& doc, CViewList& views, IDocumentUi& ui);

    COBTreeView& Tree() { return *m_tree; }
    wxSearchCtrl& SearchField() { return *m_search; }

    // Ctrl+F: the search field takes the focus with its words selected.
    void FocusSearch();
    // Empties the search; the whole directory shows again.
    void ClearSearch();

private:
    void OnKeyDown(wxKeyEvent& event);
    // Into the contacts found: the first one selected, the directory focused.
    void EnterResults();

    wxSearchCtrl* m_search;
    COBTreeView* m_tree;
};

}  // namespace orbly::views
