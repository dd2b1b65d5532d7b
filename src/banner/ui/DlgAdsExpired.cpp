/*
 * Builds the expired notice in its constructor: text, two buttons and their handlers. The dialog
 * is modeless and made with new, so closing it by button, Escape or window frame must end in
 * Destroy.
 */
#include "banner/ui/DlgAdsExpired.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "banner/Banner.h"
#include "widgets/WxText.h"

namespace orbly::banner {

CDlgAdsExpired::CDlgAdsExpired(wxWindow* parent, IDocumentUi& ui)
    : widgets::CCSDialog(parent, "Advertisements Expired") {
    SetId(kTemplate);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY, widgets::Text(StringId::AdsExpiredText));
    // Wrapping comes before SetSizerAndFit, which sizes the dialog from the wrapped text; centring
    // needs that final size.
    text->Wrap(FromDIP(380));
    column->Add(text, 0, wxALL, 12);
    auto* download = new wxButton(this, kDownload, widgets::Text(StringId::AdsDownloadButton));
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(download, 0, wxRIGHT, 8);
    buttons->Add(close);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(column);
    SetEscapeId(wxID_CLOSE);
    CentreOnParent();
    // The handler keeps a reference to ui, which must outlive the dialog. The settings are read at
    // each click, and the dialog stays open.
    download->Bind(wxEVT_BUTTON, [&ui](wxCommandEvent&) {
        banner::OpenAdvertisement(ui, banner::LoadAdsSettings().downloadPage);
    });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Destroy(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
}

}  // namespace orbly::banner
