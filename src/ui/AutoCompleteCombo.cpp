/*
 * Completes typed text from the combo's own list and reports entries through onChoose. Key events
 * arrive before the text changes they cause, so OnKeyDown leaves flags that OnText and Complete
 * then act on. The list is sorted, so the first match is the first in sorted order, and reported
 * indexes are sorted positions, not the order of adding.
 */
#include "ui/AutoCompleteCombo.h"

namespace orbly::ui {

CAutoCompleteCombo::CAutoCompleteCombo(wxWindow* parent, int id, const wxPoint& pos,
                                       const wxSize& size)
    : wxComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, wxCB_DROPDOWN | wxCB_SORT) {
    Bind(wxEVT_TEXT, &CAutoCompleteCombo::OnText, this);
    Bind(wxEVT_KEY_DOWN, &CAutoCompleteCombo::OnKeyDown, this);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        if (onChoose && event.GetSelection() != wxNOT_FOUND) {
            onChoose(event.GetSelection());
        }
    });
}

void CAutoCompleteCombo::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_DELETE || key == WXK_BACK) {
        // Completing after a deletion would put the removed letters straight back, so the next
        // text change is let through as it is.
        m_suppressNext = true;
    } else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
        m_notify = true;
        Complete();
    }
    event.Skip();  // the key goes on: to the edit, or Enter to the window's accelerator
}

void CAutoCompleteCombo::OnText(wxCommandEvent& event) {
    event.Skip();
    if (m_completing) {
        return;
    }
    if (m_suppressNext) {
        m_suppressNext = false;
        return;
    }
    Complete();
}

void CAutoCompleteCombo::Complete() {
    // What the user typed: the text before the selected, completed rest.
    long from = 0, to = 0;
    GetSelection(&from, &to);
    wxString typed = GetValue();
    // With "Anna" shown and "na" selected (2 to 4), only "An" counts as typed. A selection that
    // ends before the end of the text is the user's own and the whole text is used.
    if (from != to && to == static_cast<long>(typed.length())) {
        typed = typed.Left(static_cast<size_t>(from));
    }
    if (typed.empty()) {
        return;
    }
    const wxString lower = typed.Lower();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const wxString entry = GetString(i);
        if (!entry.Lower().StartsWith(lower)) {
            continue;
        }
        // Text events raised while the entry is filled in must not start another completion.
        m_completing = true;
        ChangeValue(entry);
        // Selecting the rest lets the next typed letter replace it.
        SetSelection(static_cast<long>(typed.length()), static_cast<long>(entry.length()));
        m_completing = false;
        if (m_notify && onChoose) {
            onChoose(static_cast<int>(i));
        }
        return;
    }
}

}  // namespace orbly::ui
