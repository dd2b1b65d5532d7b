// The advertisement banner above the contact form: the advertisements' pictures one after the
// other, the address of the one shown as its tooltip, opened in the browser on a click. When
// the advertisements have expired a scrolling text takes its place.
#pragma once

#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <string>

#include "banner/Banner.h"

namespace orbly {
class IDocumentUi;
}
namespace orbly::widgets {
class CMarquee;
}

namespace orbly::banner {

class CURLButton final : public wxWindow {
public:
    static constexpr int kRotationTimer = 1000;
    static constexpr int kBannerBitmap = 1212;

    CURLButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, IDocumentUi& ui);

    // Takes the advertisements out of the file; false when it is missing or damaged. `expired`
    // is set when one of them has passed its end date.
    bool SetDBImageFileName(const std::string& adsPath, bool& expired, const banner::Day& today);
    // Shows the first advertisement now and the next one every `seconds`.
    void StartAction(int seconds);
    void StopAction();
    // Shows the picture resource (stretched) in place of a picture.
    void SetBitmap(int resource);
    // The expired state: the scrolling text fills the banner.
    void ShowExpired();

    // One step of the rotation (the timer's work).
    void Rotate();
    void Click();

    const std::string& Address() const { return m_address; }
    const std::string& PicturePath() const { return m_picturePath; }
    bool ShowsPicture() const { return m_picture.IsOk(); }
    bool IsRotating() const { return m_timer.IsRunning(); }
    widgets::CMarquee* Marquee() const { return m_marquee; }

private:
    void OnPaint();

    IDocumentUi& m_ui;
    banner::CBannerRotation m_rotation;
    wxTimer m_timer;
    wxImage m_picture;
    std::string m_picturePath;
    std::string m_address;
    int m_bitmap = 0;
    widgets::CMarquee* m_marquee = nullptr;
    bool m_rotating = false;  // a step runs: a timer event inside it waits for the next
};

}  // namespace orbly::banner
