/*
 * Decodes the picture first and creates a window only if that succeeds. The timer, a key or a
 * click then leads to Dismiss, after which the window deletes itself, so a pointer from Create
 * must not be used beyond that.
 */
#include "widgets/SplashWindow.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include <cstring>

#include "widgets/JpegImage.h"

namespace orbly::widgets {

CSplashWnd* CSplashWnd::Create(const std::string& imagePath, int displayMs) {
    const auto decoded = LoadJpegFile(imagePath);
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) {
        return nullptr;
    }
    wxImage image(decoded->width, decoded->height, false);
    // Both sides hold packed RGB rows, so one copy of width * height * 3 bytes fills the image.
    std::memcpy(image.GetData(), decoded->rgb.data(), decoded->rgb.size());
    return new CSplashWnd(wxBitmap(image), displayMs);
}

CSplashWnd::CSplashWnd(const wxBitmap& picture, int displayMs)
    : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, picture.GetSize(),
              // Without a resizable border GTK shrinks an undecorated frame to nothing.
              wxBORDER_NONE | wxRESIZE_BORDER | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
      m_picture(picture),
      m_timer(this) {
    SetClientSize(picture.GetSize());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Dismiss(); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent&) { Dismiss(); });
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN}) {
        Bind(type, [this](wxMouseEvent&) { Dismiss(); });
    }
    CentreOnScreen();
    Show();
    // Paints now instead of waiting for the event loop, which may not run while the program is
    // still starting.
    Update();
    m_timer.StartOnce(displayMs);
}

void CSplashWnd::Paint() {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size == m_picture.GetSize()) {
        dc.DrawBitmap(m_picture, 0, 0);
    } else {
        dc.DrawBitmap(wxBitmap(m_picture.ConvertToImage().Scale(size.x, size.y)), 0, 0);
    }
}

// Destroy puts off deleting a top-level window until idle time, so the event handler calling this
// can still return through it.
void CSplashWnd::Dismiss() {
    m_timer.Stop();
    Destroy();
}

}  // namespace orbly::widgets
