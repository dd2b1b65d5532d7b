/*
 * Builds the About box and the disclaimer dialog that opens modally on top of it. Each constructor
 * stacks its controls in a sizer column, fits the dialog to them and then centres it, in that
 * order, since both the fit and the position depend on the finished contents. CreateTooltips finds
 * the buttons again by window id, so it can run only once the constructor has made them. Clicked
 * links leave the dialog through ShellOpen, with the interface object the caller passed in.
 */
#include "app/AboutDialog.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "core/Launching.h"
#include "platform/Paths.h"
#include "widgets/CommandImages.h"
#include "widgets/WxText.h"

namespace orbly::app {

using widgets::Text;

CDlgDisclaimer::CDlgDisclaimer(wxWindow* parent)
    : widgets::CCSDialog(parent, Text(StringId::DisclaimerCaption)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY, Text(StringId::DisclaimerText));
    // The width is given in dialog units, so it follows the dialog's font. Wrapping has to come
    // before the fit below, or the unwrapped text would set the dialog's width.
    text->Wrap(ConvertDialogToPixels(wxSize(230, 0)).x);
    column->Add(text, 0, wxALL, 12);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_CENTRE | wxBOTTOM, 12);
    SetSizerAndFit(column);
    Centre();
}

void CDlgDisclaimer::CreateTooltips() {
    FindWindow(wxID_OK)->SetToolTip(Text(StringId::CloseDialogTip));
}

// The link handlers keep a reference to ui, so it must outlive the dialog.
CAboutDlg::CAboutDlg(wxWindow* parent, const std::string& appTitle, IDocumentUi& ui)
    : widgets::CCSDialog(parent, Text(StringId::AboutCaption)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    head->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(widgets::AppIcon(32))), 0, wxRIGHT, 12);
    auto* titles = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, widgets::Utf8(appTitle));
    // Set before the sizers are fitted, so that the larger bold text is allowed for in the layout.
    title->SetFont(title->GetFont().Bold().Larger());
    titles->Add(title);
    titles->Add(new wxStaticText(this, wxID_ANY, Text(StringId::AboutBuild)), 0, wxTOP, 4);
    head->Add(titles);
    column->Add(head, 0, wxALL, 12);

    // Where the program finds its files and where it writes the user's.
    column->Add(new wxStaticText(this, wxID_ANY,
                                 widgets::Utf8(FormatString(StringId::AboutFolders,
                                                            {platform::ProgramDirectory(),
                                                             platform::UserFilesDirectory()}))),
                0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    column->Add(new wxStaticText(this, wxID_ANY, Text(StringId::AboutFeedback)), 0,
                wxLEFT | wxRIGHT, 12);
    const std::pair<StringId, StringId> links[] = {
        {StringId::AboutSales, StringId::SalesAddress},
        {StringId::AboutSupport, StringId::SupportAddress},
        {StringId::AboutMarketing, StringId::MarketingAddress},
    };
    for (const auto& [label, address] : links) {
        const wxString mailto = "mailto:" + Text(address);
        auto* link = new wxHyperlinkCtrl(this, wxID_ANY, Text(label), mailto);
        // Handling the event without skipping it stops the control from launching the address
        // itself, so ShellOpen is the only one to open it.
        link->Bind(wxEVT_HYPERLINK,
                   [&ui](wxHyperlinkEvent& event) { ShellOpen(ui, event.GetURL().utf8_string()); });
        column->Add(link, 0, wxLEFT | wxTOP, 12);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    // The id is what CreateTooltips searches for, and its result is used without a null check, so
    // button and lookup must keep the same id.
    auto* disclaimer = new wxButton(this, kDisclaimerButton, Text(StringId::AboutDisclaimerButton));
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(disclaimer);
    column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 12);
    SetSizerAndFit(column);
    ok->SetDefault();
    // The disclaimer lives on the stack: ShowModal returns only when it is closed, and it is
    // destroyed right after. The About box is its parent and stays open beneath it.
    disclaimer->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CDlgDisclaimer dialog(this);
        dialog.ShowModal();
    });
    Centre();
}

void CAboutDlg::CreateTooltips() {
    FindWindow(kDisclaimerButton)->SetToolTip(Text(StringId::AboutDisclaimerTip));
    FindWindow(wxID_OK)->SetToolTip(Text(StringId::CloseDialogTip));
}

}  // namespace orbly::app
