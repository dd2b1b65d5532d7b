// A combo box with an edit part that completes typing from its list: after each change of the
// text, the first entry that begins with the typed text (letter case ignored) fills the edit
// with its untyped rest selected. Delete and Backspace do not complete. With the notify switch
// on, a completion that found an entry is reported like a choice from the list; Enter turns
// the switch on and completes once more.
//
// The list is kept in alphabetical order, letter case ignored, by the control itself. It is an
// owner-drawn list that shows only the rows in view, so a list of every contact of a full book
// fills in one step and completes by binary search, however long it is.
#pragma once

#include <wx/odcombo.h>

#include <functional>
#include <vector>

namespace orbly::widgets {

class CAutoCompleteCombo final : public wxOwnerDrawnComboBox {
public:
    CAutoCompleteCombo(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    void SetNotify(bool on) { m_notify = on; }
    bool Notify() const { return m_notify; }

    // A choice from the list, or a completion reported while the switch is on: the entry index.
    std::function<void(int)> onChoose;

    // Puts an entry in its place in the order; its index.
    int AddSorted(const wxString& text, void* clientData = nullptr);
    // Replaces the whole list in one step.
    struct Entry {
        wxString text;
        void* clientData = nullptr;
    };
    void SetEntries(std::vector<Entry> entries);

    // Completes the text now, as typing does (tests and the Enter key use it).
    void Complete();

private:
    void OnText(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // The index of the first entry not before `text` in the order.
    unsigned LowerBound(const wxString& text) const;

    bool m_notify = false;
    bool m_suppressNext = false;
    bool m_completing = false;
};

}  // namespace orbly::widgets
