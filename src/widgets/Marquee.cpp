/*
 * Scrolls a line by moving m_offset, its left edge, on each timer tick and repainting; the paint
 * handler only reads it.
 */
#include "widgets/Marquee.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace orbly::widgets {

CMarquee::CMarquee(wxWindow* parent, const wxString& text)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, parent->GetClientSize()), m_text(text),
      m_timer(this) {
    SetFont(wxFontInfo(16).FaceName("Times New Roman"));
    // wxAutoBufferedPaintDC needs this style, as OnPaint fills the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_offset = GetClientSize().x;
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
    m_timer.Start(kStepMs);
}

void CMarquee::Step() {
    const int textWidth = GetTextExtent(m_text).x;
    m_offset -= 2;
    // A text 100 wide is still placed at -100; the next step, -102, puts it back at the right
    // edge, using the current window width.
    if (m_offset < -textWidth) {
        m_offset = GetClientSize().x;
    }
    Refresh(false);
}

void CMarquee::OnPaint() {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxColour(128, 0, 0));
    const int height = dc.GetTextExtent(m_text).y;
    dc.DrawText(m_text, m_offset, (GetClientSize().y - height) / 2);
}

}  // namespace orbly::widgets
