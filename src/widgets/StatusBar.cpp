/*
 * SetStatusText calls DoUpdateStatusText before it returns, so m_soon needs to be set only around
 * that call; meanwhile the override invalidates the field's rectangle instead of letting wx paint
 * it at once.
 */
#include "widgets/StatusBar.h"

#include <wx/frame.h>

namespace orbly::widgets {

void CStatusBar::SetTextSoon(const wxString& text, int field) {
    m_soon = true;
    SetStatusText(text, field);
    m_soon = false;
}

void CStatusBar::DoUpdateStatusText(int field) {
    if (!m_soon) {
        wxStatusBar::DoUpdateStatusText(field);
        return;
    }
    wxRect rect;
    if (GetFieldRect(field, rect)) {
        RefreshRect(rect);
    }
}

void ShowStatusTextSoon(wxWindow& window, const wxString& text) {
    auto* frame = wxDynamicCast(wxGetTopLevelParent(&window), wxFrame);
    if (auto* status =
            frame != nullptr ? dynamic_cast<CStatusBar*>(frame->GetStatusBar()) : nullptr) {
        status->SetTextSoon(text);
    }
}

}  // namespace orbly::widgets
