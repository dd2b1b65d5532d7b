#include "widgets/AutoCompleteCombo.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <cwctype>
#include <numeric>
#include <string>

namespace orbly::widgets {

CAutoCompleteCombo::CAutoCompleteCombo(wxWindow* parent, int id, const wxPoint& pos,
                                       const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, wxCB_DROPDOWN) {
    Bind(wxEVT_TEXT, &CAutoCompleteCombo::OnText, this);
    Bind(wxEVT_KEY_DOWN, &CAutoCompleteCombo::OnKeyDown, this);
    // The window's accelerators take Enter before the edit part's key-down handler sees it;
    // the key hook comes first, so the field completes before the Update command runs.
    GetTextCtrl()->Bind(wxEVT_CHAR_HOOK, &CAutoCompleteCombo::OnCharHook, this);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        if (onChoose && event.GetSelection() != wxNOT_FOUND) {
            onChoose(event.GetSelection());
        }
    });
}

unsigned CAutoCompleteCombo::LowerBound(const wxString& text) const {
    unsigned low = 0;
    unsigned high = GetCount();
    while (low < high) {
        const unsigned mid = low + (high - low) / 2;
        if (GetString(mid).CmpNoCase(text) < 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return low;
}

int CAutoCompleteCombo::AddSorted(const wxString& text, void* clientData) {
    // After the entries equal to it, as a sorted insertion puts it.
    unsigned position = LowerBound(text);
    while (position < GetCount() && GetString(position).CmpNoCase(text) == 0) {
        ++position;
    }
    return Insert(text, position, clientData);
}

void CAutoCompleteCombo::SetEntries(std::vector<Entry> entries) {
    // Letter case ignored: each text lowered once, not at every comparison, and the entries'
    // places sorted rather than the entries.
    std::vector<std::wstring> lowered;
    lowered.reserve(entries.size());
    for (const Entry& entry : entries) {
        std::wstring text = entry.text.ToStdWstring();
        for (wchar_t& c : text) {
            c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        }
        lowered.push_back(std::move(text));
    }
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&lowered](std::size_t a, std::size_t b) { return lowered[a] < lowered[b]; });
    wxArrayString texts;
    texts.reserve(entries.size());
    std::vector<void*> data;
    data.reserve(entries.size());
    for (const std::size_t index : order) {
        texts.push_back(std::move(entries[index].text));
        data.push_back(entries[index].clientData);
    }
    Clear();
    if (!texts.empty()) {
        Append(texts, data.data());
    }
}

void CAutoCompleteCombo::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_DELETE || key == WXK_BACK) {
        m_suppressNext = true;
    }
    event.Skip();  // the key goes on to the edit
}

void CAutoCompleteCombo::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers() &&
        !IsPopupShown()) {
        m_notify = true;
        Complete();
    }
    event.Skip();  // Enter goes on to the window's accelerator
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
    if (from != to && to == static_cast<long>(typed.length())) {
        typed = typed.Left(static_cast<size_t>(from));
    }
    if (typed.empty()) {
        return;
    }
    // The entries that begin with the typed text follow one another from its place in the order.
    const unsigned index = LowerBound(typed);
    if (index >= GetCount() || !GetString(index).Lower().StartsWith(typed.Lower())) {
        return;
    }
    const wxString entry = GetString(index);
    m_completing = true;
    ChangeValue(entry);
    SetSelection(static_cast<long>(typed.length()), static_cast<long>(entry.length()));
    m_completing = false;
    if (m_notify && onChoose) {
        onChoose(static_cast<int>(index));
    }
}

}  // namespace orbly::widgets
