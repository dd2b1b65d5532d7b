// A line of text that scrolls from right to left without end.
#pragma once

#include <wx/timer.h>
#include <wx/window.h>

namespace orbly::widgets {

class CMarquee final : public wxWindow {
public:
    static constexpr int kStepMs = 30;

    CMarquee(wxWindow* parent, const wxString& text);

    // Moves the text one step (the timer does this every kStepMs).
    void Step();
    int Offset() const { return m_offset; }
    const wxString& Text() const { return m_text; }

private:
    void OnPaint();

    wxString m_text;
    wxTimer m_timer;
    int m_offset = 0;
};

}  // namespace orbly::widgets
