/*
 * Draws the advertisement banner and moves it on with a timer. SetDBImageFileName fills the
 * rotation, StartAction starts the timer and takes the first step, and each Rotate sets the
 * picture, address and tooltip that OnPaint and Click then use. ShowExpired stops the timer and
 * covers the window with a marquee; nothing in the class removes it again, so clicks open nothing
 * from then on.
 */
#include "banner/ui/URLButton.h"

#include <wx/dcbuffer.h>

#include "core/DocumentUi.h"
#include "widgets/CommandImages.h"
#include "widgets/JpegImage.h"
#include "widgets/Marquee.h"
#include "widgets/WxText.h"

namespace orbly::banner {
namespace {

// The decoded data must hold exactly width * height * 3 bytes, since the copy is bounded only by
// its source. The image is not cleared first because every pixel is overwritten.
wxImage ToImage(const widgets::CDecodedImage& decoded) {
    wxImage image(decoded.width, decoded.height, false);
    std::copy(decoded.rgb.begin(), decoded.rgb.end(), image.GetData());
    return image;
}

}  // namespace

CURLButton::CURLButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                       IDocumentUi& ui)
    : wxWindow(parent, id, pos, size, wxBORDER_SIMPLE), m_ui(ui), m_timer(this, kRotationTimer) {
    m_address = banner::LoadAdsSettings().homePage;
    // wxAutoBufferedPaintDC requires this style; it also keeps the background from being erased
    // before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { Rotate(); }, kRotationTimer);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { Click(); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (m_marquee != nullptr) {
            m_marquee->SetSize(GetClientSize());
        }
        Refresh(false);
        event.Skip();
    });
}

bool CURLButton::SetDBImageFileName(const std::string& adsPath, bool& expired,
                                    const banner::Day& today) {
    const banner::LoadedAds loaded = banner::LoadAds(adsPath, banner::PictureFolder(), today);
    if (loaded.state == banner::AdsState::Missing || loaded.state == banner::AdsState::Damaged) {
        return false;
    }
    // The flag is only ever raised, so the caller has to start it at false. After a false return
    // neither it nor the rotation has changed.
    expired = expired || loaded.state == banner::AdsState::Expired;
    m_rotation.SetEntries(loaded.entries);
    return true;
}

void CURLButton::StartAction(int seconds) {
    StopAction();
    // The timer counts in milliseconds: 20 seconds become 20000.
    m_timer.Start(seconds * 1000);
    m_rotation.Restart();
    Rotate();
}

void CURLButton::StopAction() {
    m_timer.Stop();
}

void CURLButton::SetBitmap(int resource) {
    m_bitmap = resource;
    m_picture = wxImage();
    m_picturePath.clear();
    Refresh(false);
}

void CURLButton::ShowExpired() {
    StopAction();
    if (m_marquee == nullptr) {
        m_marquee = new widgets::CMarquee(this, widgets::Text(StringId::AdsExpiredMarquee));
    }
    m_marquee->SetSize(GetClientSize());
}

void CURLButton::Rotate() {
    if (m_rotating) {
        return;
    }
    m_rotating = true;
    if (const auto step = m_rotation.Next(m_picturePath)) {
        if (step->loadPicture) {
            // The old picture goes first, so after a failed decode OnPaint falls back to the
            // banner's own picture instead of showing the last advertisement under a new address.
            m_picture = wxImage();
            m_picturePath = *step->loadPicture;
            // Only JPEG pictures are decoded; the other kinds leave the banner without one.
            if (const auto decoded = widgets::LoadJpegFile(m_picturePath)) {
                m_picture = ToImage(*decoded);
                m_bitmap = 0;
            }
            Refresh(false);
        }
        m_address = step->address;
        SetToolTip(widgets::Utf8(m_address));
    }
    m_rotating = false;
}

void CURLButton::Click() {
    if (m_marquee == nullptr) {
        banner::OpenAdvertisement(m_ui, m_address);
    }
}

void CURLButton::OnPaint() {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (m_picture.IsOk() && m_bitmap == 0) {
        // A window can shrink to nothing, but scaling needs a width and height of at least 1.
        dc.DrawBitmap(wxBitmap(m_picture.Scale(std::max(1, size.x), std::max(1, size.y),
                                               wxIMAGE_QUALITY_HIGH)),
                      0, 0);
        return;
    }
    // The banner's own picture, also when a picture was dropped.
    dc.DrawBitmap(
        widgets::PictureBitmap(kBannerBitmap, wxSize(std::max(1, size.x), std::max(1, size.y))), 0,
        0);
}

}  // namespace orbly::banner
