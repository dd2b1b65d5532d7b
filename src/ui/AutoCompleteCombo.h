// A combo box with an edit part that completes typing from its list: after each change of the
// text, the first entry that begins with the typed text (letter case ignored) fills the edit
// with its untyped rest selected. Delete and Backspace do not complete. With the notify switch
// on, a completion that found an entry is reported like a choice from the list; Enter turns
// the switch on and completes once more.
#pragma once

#include <wx/combobox.h>

#include <functional>

namespace orbly::ui {

class CAutoCompleteCombo final : public wxComboBox {
public:
    CAutoCompleteCombo(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    void SetNotify(bool on) { m_notify = on; }
    bool Notify() const { return m_notify; }

    // A choice from the list, or a completion reported while the switch is on: the entry index.
    std::function<void(int)> onChoose;

    // Completes the text now, as typing does (tests and the Enter key use it).
    void Complete();

private:
    void OnText(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    bool m_notify = false;
    bool m_suppressNext = false;
    bool m_completing = false;
};

}  // namespace orbly::ui
