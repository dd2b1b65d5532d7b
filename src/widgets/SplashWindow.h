// The splash screen: a JPEG picture, centred and on top, that closes itself after a while or at
// the first key press or mouse click.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include <string>

namespace orbly::widgets {

class CSplashWnd final : public wxFrame {
public:
    // Shows the picture at `imagePath` for `displayMs` milliseconds. Nothing (and no window) when
    // the picture cannot be read or has no size.
    static CSplashWnd* Create(const std::string& imagePath, int displayMs);

private:
    CSplashWnd(const wxBitmap& picture, int displayMs);

    // Draws the picture stretched to the window.
    void Paint();
    void Dismiss();

    wxBitmap m_picture;
    wxTimer m_timer;
};

}  // namespace orbly::widgets
