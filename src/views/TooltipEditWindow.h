// The contact form's message area: a text shown for four seconds in the place of the
// advertisement banner, kept while the user has clicked into it.
#pragma once

#include <wx/textctrl.h>
#include <wx/timer.h>

namespace orbly::views {

class CTooltipEditWindow final : public wxTextCtrl {
public:
    static constexpr int kTimer = 2002;
    static constexpr int kShowMs = 4000;

    // `covered` is the window the message hides while it shows.
    CTooltipEditWindow(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                       wxWindow* covered);
    ~CTooltipEditWindow() override;

    // Shows `text`; an empty text takes the message away at once.
    void ShowToolTip(const wxString& text);
    void Dismiss();
    bool IsShowing() const { return m_showing; }

private:
    void OnTimer(wxTimerEvent& event);

    wxWindow* m_covered;
    wxTimer m_timer;
    bool m_showing = false;
    bool m_coveredWasShown = false;
};

}  // namespace orbly::views
