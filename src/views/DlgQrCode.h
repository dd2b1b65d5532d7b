// "Show as QR Code": the contact's card as a QR code to scan off the screen with a phone, with
// Copy (the picture to the clipboard) and Save as PNG. Says so when the notes were left out.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <string>

#include "exchange/QrCard.h"

namespace orbly {
class IDocumentUi;
}

namespace orbly::views {

class CDlgQrCode final : public wxDialog {
public:
    static constexpr int kCopy = 1701;
    static constexpr int kSave = 1702;

    // `name` is the contact's name as stored.
    CDlgQrCode(wxWindow* parent, const std::string& name, const exchange::QrCard& card,
               IDocumentUi& ui);

    // The picture saved and copied: the same bytes orbly-cli qr writes.
    const std::string& Png() const { return m_png; }
    // Puts the picture on the clipboard.
    void Copy();
    // Writes the picture to `path`; false (the reason told) when it could not be written.
    bool SaveTo(const std::string& path);

private:
    void OnSave();

    std::string m_name;
    std::string m_png;
    wxBitmap m_picture;  // m_png decoded
    IDocumentUi& m_ui;
};

}  // namespace orbly::views
