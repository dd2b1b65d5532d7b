/*
 * Builds a modal dialog from a list of radio choices plus an Ok and a Cancel button, and uses it
 * for both the import and the export question. The derived classes only supply texts and
 * identifiers. The dialog ends with wxID_OK or wxID_CANCEL, after which the caller reads Choice, a
 * position in the list and not a control identifier.
 */
#include "exchange/ui/DlgImportExport.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "widgets/PictureButton.h"

namespace orbly::exchange {

// The list of choices must not be empty, because the first one is ticked at the start. Tips may be
// empty but not null, as their first character is read.
CDlgRadioChoice::CDlgRadioChoice(wxWindow* parent, const wxString& title,
                                 std::vector<RadioChoice> choices, RadioChoice ok,
                                 RadioChoice cancel)
    : widgets::CCSDialog(parent, title) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Only the first button starts a group, which makes all of them exclude one another.
        auto* radio = new wxRadioButton(this, choices[i].id, choices[i].label, wxDefaultPosition,
                                        wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        if (*choices[i].tip != '\0') {
            radio->SetToolTip(choices[i].tip);
        }
        // A double click on a choice takes it, as Ok would.
        radio->Bind(wxEVT_LEFT_DCLICK, [this, radio](wxMouseEvent&) {
            radio->SetValue(true);
            EndModal(wxID_OK);
        });
        column->Add(radio, 0, wxLEFT | wxRIGHT | wxTOP, 10);
        m_radios.push_back(radio);
    }
    m_radios.front()->SetValue(true);
    column->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    wxButton* okButton = widgets::MakePictureButton(this, ok.id, ok.label, widgets::kPictureOk);
    wxButton* cancelButton =
        widgets::MakePictureButton(this, cancel.id, cancel.label, widgets::kPictureCancel);
    for (auto [button, choice] : {std::pair{okButton, ok}, {cancelButton, cancel}}) {
        if (*choice.tip != '\0') {
            button->SetToolTip(choice.tip);
        }
    }
    buttons->Add(okButton, 0, wxRIGHT, 8);
    buttons->Add(cancelButton);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    // Escape acts as a click on the button with this identifier, so it ends in the cancel handler
    // below.
    SetEscapeId(cancel.id);
    okButton->SetDefault();
    // Both handlers end with the standard results, whatever identifiers the buttons were given.
    okButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    Centre();
}

int CDlgRadioChoice::Choice() const {
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        if (m_radios[i]->GetValue()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// An index outside the list throws; -1 does too, since it becomes a huge unsigned number.
void CDlgRadioChoice::SetChoice(int index) {
    m_radios.at(static_cast<std::size_t>(index))->SetValue(true);
}

// The order here fixes what Choice returns: 0 for the Orbly format, 1 for CSV, up to 4 for vCard.
// Moving an entry changes these numbers for the callers.
CDlgImport::CDlgImport(wxWindow* parent)
    : CDlgRadioChoice(parent, "Import Address Book From",
                      {{kOwnFormat, "&Orbly Address Book",
                        "Import Orbly Address Book format into current file"},
                       {kCsv, "Comma Separated File (CSV Format)", ""},
                       {kNetscape, "&Netscape 3.0 ", "Import Netscape 3.0/3.02 address book"},
                       {kOutlook, "&MS Outlook express",
                        "Import Microsoft Outlook Express (Internet Explorer 4.0+) address book"},
                       {kVcard, "&vCard files (*.vcf)", "Import the contacts of a vCard file"}},
                      {kOk, "Ok", "Close the dialog and import the selected format"},
                      {kCancel, "Cancel", "Cancel the import operation"}) {}

// The positions differ from the import dialog: CSV is 3 here but 1 there, so an index from one
// must not be used with the other.
CDlgExport::CDlgExport(wxWindow* parent)
    : CDlgRadioChoice(
          parent, "Export Address Book to",
          {{kText, "&Text format", "Export Orbly Address Book into text format"},
           {kOwnFormat, "&Orbly format", "Export Orbly Address Book into its own format"},
           {kWordExcel, "&MS Word, Excel format",
            "Export Orbly Address Book into MS Excel, MS Word, and RTF format"},
           {kCsv, "Comma Separated (CSV) format", ""},
           {kVcard, "&vCard format (*.vcf)", "Export Orbly Address Book as vCards"}},
          {kOk, "Ok", "Click to close this dialog"}, {kCancel, "Cancel", ""}) {}

}  // namespace orbly::exchange
