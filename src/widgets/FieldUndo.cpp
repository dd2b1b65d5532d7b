/*
 * Keeps an undo history for a text field by recording the text before and after each text event.
 * Live objects are listed in one shared registry, through which For finds the history belonging to
 * a focused window.
 */
#include "widgets/FieldUndo.h"

#include <wx/textentry.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace orbly::widgets {
namespace {

std::vector<CFieldUndo*>& Registered() {
    static std::vector<CFieldUndo*> fields;
    return fields;
}

}  // namespace

CFieldUndo::CFieldUndo(wxWindow& window, wxTextEntry& entry)
    : m_window(window), m_entry(entry), m_last(entry.GetValue().ToStdWstring()) {
    m_window.Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        std::wstring now = m_entry.GetValue().ToStdWstring();
        m_history.Record(m_last, now);
        m_last = std::move(now);
    });
    Registered().push_back(this);
}

CFieldUndo::~CFieldUndo() {
    auto& fields = Registered();
    fields.erase(std::remove(fields.begin(), fields.end(), this), fields.end());
}

void CFieldUndo::Undo() {
    m_last = m_history.Undo(m_entry.GetValue().ToStdWstring());
    // ChangeValue sends no text event, so the undo is not recorded as a new edit; m_last is
    // therefore set by hand above.
    m_entry.ChangeValue(wxString(m_last));
    m_entry.SetInsertionPointEnd();
}

void CFieldUndo::Forget() {
    m_history.Clear();
    m_last = m_entry.GetValue().ToStdWstring();
}

CFieldUndo* CFieldUndo::For(const wxWindow* focus) {
    // Climbs from the focused part to its parents and stops at the top-level window.
    for (const wxWindow* w = focus; w != nullptr && !w->IsTopLevel(); w = w->GetParent()) {
        for (CFieldUndo* field : Registered()) {
            if (&field->m_window == w) {
                return field;
            }
        }
    }
    return nullptr;
}

}  // namespace orbly::widgets
