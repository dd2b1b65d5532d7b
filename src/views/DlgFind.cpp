/*
 * Runs the modal Find dialog: a search text, seven radio buttons for the field to look in, and a
 * button that goes to the next match. The searching is done by the form view, which also holds the
 * search state; the dialog passes it the field and text and tells it to start over when either
 * changes. The field last chosen is kept in the settings between uses. Closing goes through
 * OnClose, which saves that choice and ends the search before the dialog ends.
 */
#include "views/DlgFind.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/DocumentUi.h"
#include "core/Settings.h"
#include "views/OBFormView.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::views {
namespace {

// The Find dialog's help topics: 0x83F50516 for the name button (1619), the other controls
// numbered from it.
constexpr std::uint32_t FindHelp(int control) {
    // Ids below 1619 give a negative offset, which works because unsigned addition wraps: 1613 is
    // -6 and yields 0x83F50510, while 1622 is +3 and yields 0x83F50519.
    return 0x83F50516u + static_cast<std::uint32_t>(control - 1619);
}
constexpr HelpPair kHelp[] = {
    {1613, FindHelp(1613)}, {1614, FindHelp(1614)}, {1616, FindHelp(1616)}, {1617, FindHelp(1617)},
    {1618, FindHelp(1618)}, {1619, FindHelp(1619)}, {1620, FindHelp(1620)}, {1621, FindHelp(1621)},
    {1615, FindHelp(1615)}, {1622, FindHelp(1622)},
};

// Indexed by the field number that FindField, m_fields and the saved setting also use, so the
// order must not change on its own.
constexpr const char* kFieldLabels[] = {"&Name",  "&Phone ", "Fa&x",    "&Email",
                                        "No&tes", "&URL",    "A&ddress"};

}  // namespace

CDlgFind::CDlgFind(wxWindow* parent, COBFormView& form, CSettings& settings)
    : widgets::CCSDialog(parent, widgets::Text(StringId::FindCaption)),
      m_form(form),
      m_settings(settings) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&Search String"), 0,
             wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    m_text =
        new wxTextCtrl(this, kText, wxEmptyString, wxDefaultPosition,
                       wxSize(ConvertDialogToPixels(wxSize(123, 0)).x, -1), wxTE_PROCESS_ENTER);
    row->Add(m_text, 1);
    column->Add(row, 0, wxEXPAND | wxALL, 10);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* box = widgets::NewGroupSizer(this, "Find &in", wxVERTICAL);
    auto* grid = new wxGridSizer(4, 2, 2, 12);
    // Two columns: name, phone, fax, email on the left; notes, URL, address on the right.
    constexpr int kLayout[] = {0, 4, 1, 5, 2, 6, 3, -1};
    // The grid fills row by row, so the numbers alternate between the columns: 0 and 4 make the
    // first row, 1 and 5 the second. The -1 pads the last cell, as seven fields leave one of eight
    // empty.
    for (const int field : kLayout) {
        if (field < 0) {
            grid->AddSpacer(1);
            continue;
        }
        // Only field 0 starts a radio group, and the layout creates it first, so the six buttons
        // created after it join that group and exclude one another.
        m_fields[field] =
            new wxRadioButton(box->GetStaticBox(), kFieldButtons[field], kFieldLabels[field],
                              wxDefaultPosition, wxDefaultSize, field == 0 ? wxRB_GROUP : 0);
        grid->Add(m_fields[field]);
    }
    box->Add(grid, 0, wxALL, 6);
    lower->Add(box, 0, wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    wxButton* next =
        widgets::MakePictureButton(this, kFindNext, "&Find Next", widgets::kPictureFind);
    wxButton* close = widgets::MakePictureButton(this, kClose, "&Close", widgets::kPictureOk);
    buttons->Add(next, 0, wxEXPAND | wxBOTTOM, 12);
    buttons->Add(close, 0, wxEXPAND);
    lower->Add(buttons, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(lower, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);

    // The saved number is used as an index into the seven buttons, so a value out of range is
    // pulled in: -1 becomes 0 and 9 becomes 6.
    const int findIn = std::clamp(settings.nFindIn, 0, 6);
    m_fields[findIn]->SetValue(true);
    next->Disable();
    next->SetDefault();
    m_form.PrepareSearchIndex();

    // Any edit makes the next search start over, so a new text is not looked for from where the
    // old one stopped.
    m_text->Bind(wxEVT_TEXT, [this, next](wxCommandEvent&) {
        next->Enable(!m_text->IsEmpty());
        m_form.Search().StartSearch();
    });
    // Enter arrives here even while Find Next is disabled, hence the test for an empty field.
    m_text->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (!m_text->IsEmpty()) {
            FindNext();
        }
    });
    for (wxRadioButton* button : m_fields) {
        button->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_form.Search().StartSearch(); });
    }
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindNext(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); });
    SetEscapeId(kClose);  // Escape presses Close
    Centre();
}

std::span<const HelpPair> CDlgFind::GetHelpIDs() const {
    return kHelp;
}

void CDlgFind::CreateTooltips() {
    const std::pair<int, StringId> tips[] = {
        {kClose, StringId::FindTipClose}, {kText, StringId::FindTipText},
        {1619, StringId::FindTipName},    {1621, StringId::FindTipPhone},
        {1618, StringId::FindTipFax},     {1617, StringId::FindTipEmail},
        {1620, StringId::FindTipNotes},   {1622, StringId::FindTipUrl},
        {1616, StringId::FindTipAddress}, {kFindNext, StringId::FindTipNext},
    };
    for (const auto& [id, tip] : tips) {
        FindWindow(id)->SetToolTip(widgets::Text(tip));
    }
}

void CDlgFind::SetSearchText(const wxString& text) {
    m_text->SetValue(text);  // as typing: the search starts over
}

// Setting a radio button from code raises no event, so the restart that a click would cause is
// done by hand.
void CDlgFind::ChooseField(FindField field) {
    m_fields[static_cast<int>(field)]->SetValue(true);
    m_form.Search().StartSearch();
}

// Buttons are tested in field order, so the index found is the FindField value; Name is the
// fallback if none is set.
FindField CDlgFind::ChosenField() const {
    for (int i = 0; i < 7; ++i) {
        if (m_fields[i]->GetValue()) {
            return static_cast<FindField>(i);
        }
    }
    return FindField::Name;
}

// Each call moves on by one match, because the position is kept by the form and not here. When the
// form reports no further match, the user is told that the search has finished.
void CDlgFind::FindNext() {
    const std::string text = widgets::Typed(m_text->GetValue());
    if (text.empty()) {
        return;
    }
    if (!m_form.FindNext(ChosenField(), text)) {
        m_form.Ui().MessageBox(std::string(LoadString(StringId::FindFinished)),
                               MsgIcon::Information, MsgButtons::Ok);
    }
}

// Runs for the Close button and for Escape, which presses it. The setting has to be stored before
// Save writes it out.
void CDlgFind::OnClose() {
    m_settings.nFindIn = static_cast<int>(ChosenField());
    m_settings.Save();
    m_form.Search().CloseSearch();
    EndModal(wxID_OK);
}

}  // namespace orbly::views
