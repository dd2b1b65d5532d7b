#include "views/TooltipEditWindow.h"

namespace orbly::views {

CTooltipEditWindow::CTooltipEditWindow(wxWindow* parent, int id, const wxPoint& pos,
                                       const wxSize& size, wxWindow* covered)
    : wxTextCtrl(parent, id, wxEmptyString, pos, size,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP),
      m_covered(covered),
      m_timer(this, kTimer) {
    Bind(wxEVT_TIMER, &CTooltipEditWindow::OnTimer, this, kTimer);
    Hide();
}

CTooltipEditWindow::~CTooltipEditWindow() {
    m_timer.Stop();
}

void CTooltipEditWindow::ShowToolTip(const wxString& text) {
    if (text.empty()) {
        Dismiss();
        return;
    }
    if (m_showing) {
        m_timer.Stop();
    } else if (m_covered != nullptr) {
        m_coveredWasShown = m_covered->IsShown();
        m_covered->Hide();
    }
    ChangeValue(text);
    Show();
    Raise();
    Refresh();
    m_timer.Start(kShowMs);
    m_showing = true;
}

void CTooltipEditWindow::OnTimer(wxTimerEvent& /*event*/) {
    if (HasFocus()) {
        return;  // the user clicked into the message: it stays until the focus leaves
    }
    Dismiss();
}

void CTooltipEditWindow::Dismiss() {
    if (!m_showing) {
        return;
    }
    ChangeValue(wxEmptyString);
    m_timer.Stop();
    Hide();
    m_showing = false;
    // The banner comes back only if it was there before the message covered it.
    if (m_covered != nullptr && m_coveredWasShown) {
        m_covered->Show();
    }
}

}  // namespace orbly::views
