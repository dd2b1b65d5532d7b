// The main window's status bar. wx's status bar paints a new text at once, so that a text set
// before long work shows during it; a text that follows each key (the search's count) is better
// painted with the rest of the window at the next frame, and ShowTextSoon does that.
#pragma once

#include <wx/statusbr.h>

namespace orbly::widgets {

class CStatusBar final : public wxStatusBar {
public:
    CStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
        : wxStatusBar(parent, id, style, name) {}

    // Sets a field's text and leaves its painting to the next frame.
    void SetTextSoon(const wxString& text, int field = 0);

protected:
    void DoUpdateStatusText(int field) override;

private:
    bool m_soon = false;
};

// The text in the first field of the status bar of `window`'s frame, painted with the next
// frame; nothing when that frame has no such status bar.
void ShowStatusTextSoon(wxWindow& window, const wxString& text);

}  // namespace orbly::widgets
