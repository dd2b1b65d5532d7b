/*
 * Renders a contact's card as a QR code picture, shows it in a modal dialog, and copies it or
 * writes it to disk. The constructor makes the PNG bytes once at full size. SaveTo writes exactly
 * those bytes and Copy uses the bitmap decoded from them, so the size chosen for the screen
 * affects neither. The buttons end the dialog with EndModal, so it has to be run with ShowModal.
 */
#include "views/DlgQrCode.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

#include "core/DocumentUi.h"
#include "core/FileErrorMessage.h"
#include "core/StringTable.h"
#include "platform/File.h"
#include "print/ModulePicture.h"
#include "widgets/GtkIntegration.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

// wxImage can read PNG only once a handler is registered, so the first call adds one; wxImage then
// owns it.
wxBitmap Decoded(const std::string& png) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    // The stream reads straight from the string's memory without copying it, so the string must
    // outlive the decoding.
    wxMemoryInputStream stream(png.data(), png.size());
    return wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG));
}

// A file name made of the contact's name: what the save dialog suggests.
std::string SuggestedFileName(const std::string& name) {
    // Replaces characters that are path separators or that some file systems refuse: "A/B: C"
    // becomes "A_B_ C.png". Going byte by byte leaves UTF-8 letters whole, because their bytes
    // never equal an ASCII character. An empty name gives "contact.png".
    std::string file = StoredText(name).Utf8();
    for (char& c : file) {
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return (file.empty() ? std::string("contact") : file) + ".png";
}

}  // namespace

// m_picture is decoded from m_png, so m_png must stay declared before it in the class.
CDlgQrCode::CDlgQrCode(wxWindow* parent, const std::string& name, const exchange::QrCard& card,
                       IDocumentUi& ui)
    : wxDialog(parent, wxID_ANY,
               widgets::Utf8(FormatString(StringId::QrWindowTitle, {StoredText(name).Utf8()}))),
      m_name(name),
      m_png(print::ModulesPng(card.dark, card.width, exchange::kQrModulePixels)),
      m_picture(Decoded(m_png)),
      m_ui(ui) {
    // Shown smaller when the screen is small, never below three pixels a module.
    const int screen = std::min(wxGetDisplaySize().x, wxGetDisplaySize().y);
    const int modules = card.width + 8;
    // With a short screen side of 600 and a card 45 modules wide, 400 / 53 gives 7 pixels a
    // module, unless kQrModulePixels is lower.
    const int shownModule = std::clamp((screen * 2 / 3) / modules, 3, exchange::kQrModulePixels);
    // A smaller picture is drawn anew rather than scaled down, so each module keeps a whole number
    // of pixels.
    const wxBitmap shown = shownModule == exchange::kQrModulePixels
                               ? m_picture
                               : Decoded(print::ModulesPng(card.dark, card.width, shownModule));

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* picture = new wxStaticBitmap(this, wxID_ANY, shown);
    widgets::SetAccessibleName(*picture, widgets::Text(StringId::QrHint));
    column->Add(picture, 0, wxALIGN_CENTRE | wxALL, 10);
    column->Add(new wxStaticText(this, wxID_ANY, widgets::Text(StringId::QrHint)), 0,
                wxALIGN_CENTRE | wxLEFT | wxRIGHT, 10);
    if (card.notesLeftOut) {
        auto* notes = new wxStaticText(this, wxID_ANY, widgets::Text(StringId::QrNotesLeftOut));
        notes->SetFont(notes->GetFont().Bold());
        column->Add(notes, 0, wxALIGN_CENTRE | wxLEFT | wxRIGHT | wxTOP, 10);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* copy = new wxButton(this, kCopy, "&Copy");
    auto* save = new wxButton(this, kSave, "&Save as PNG...");
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    buttons->Add(copy, 0, wxRIGHT, 8);
    buttons->Add(save, 0, wxRIGHT, 8);
    buttons->Add(close);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);
    SetEscapeId(wxID_CLOSE);
    close->SetDefault();
    close->SetFocus();
    copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Copy(); });
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
    CentreOnParent();
}

void CDlgQrCode::Copy() {
    // Closes the clipboard again on leaving the method; if it could not be opened, nothing is
    // copied.
    wxClipboardLocker lock;
    if (!!lock) {
        // The clipboard takes ownership of the data object.
        wxTheClipboard->SetData(new wxBitmapDataObject(m_picture));
    }
}

bool CDlgQrCode::SaveTo(const std::string& path) {
    try {
        platform::WriteWholeFile(path, m_png);
        return true;
    } catch (const platform::FileError& error) {
        m_ui.MessageBox(FileErrorMessage(error), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
}

void CDlgQrCode::OnSave() {
    FileQuestion question;
    question.save = true;
    question.filter = std::string(LoadString(StringId::QrPngFilter));
    question.suggestedName = SuggestedFileName(m_name);
    if (auto path = m_ui.AskFilePath(question)) {
        // A name typed without an extension gets the picture's.
        const auto slash = path->find_last_of('/');
        // The dot is looked for only after the last slash: "/a.b/card" gets the extension,
        // "/a/card.png" stays as it is.
        if (path->find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) {
            *path += ".png";
        }
        // The result can be dropped because SaveTo has already told the user about a failure.
        SaveTo(*path);
    }
}

}  // namespace orbly::views
