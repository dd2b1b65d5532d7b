/*
 * Builds the frame that the option pages share and links their controls to the rules. The
 * constructor lays out picture, group box and help line; derived pages then fill the box with
 * choices and path rows and attach handlers. When the sheet changes pages, Leave decides whether
 * the page may go, and the wizard buttons follow from the page's kind. The sheet is held by
 * reference and must outlive the page.
 */
#include "options/ui/ConfigPage.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/HelpTopics.h"
#include "options/ui/BrowseForProgram.h"
#include "options/ui/PropertySheet.h"
#include "widgets/CommandImages.h"
#include "widgets/GroupBox.h"

namespace orbly::options {

CConfigPage::CConfigPage(CCSPropertySheet& sheet, ConfigPage kind, int picture,
                         const wxString& caption)
    : CCSPropertyPage(sheet.PageParent()), m_sheet(sheet), m_kind(kind) {
    SetPageHelpIDs(ConfigPageHelpIds());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The picture only decorates the page.
    auto* image = new wxStaticBitmap(this, kPicture,
                                     widgets::PictureBitmap(picture, FromDIP(wxSize(64, 64))));
    row->Add(image, 0, wxALL, 10);

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* outline = widgets::NewGroupSizer(this, caption);
    // The controls added later are children of this box, not of the page, so m_box and m_controls
    // must be set before AddChoice or AddPathRow runs.
    m_box = outline->GetStaticBox();
    m_controls = new wxBoxSizer(wxVERTICAL);
    outline->Add(m_controls, 1, wxEXPAND | wxALL, 8);
    column->Add(outline, 1, wxEXPAND | wxTOP | wxRIGHT, 10);
    column->Add(new wxStaticText(this, wxID_ANY, "Press F1 for help"), 0, wxALL, 8);
    row->Add(column, 1, wxEXPAND);
    SetSizer(row);
}

// Pass `first` for just the first button of a set: wxRB_GROUP starts a new group, and the buttons
// created after it join that group.
wxRadioButton* CConfigPage::AddChoice(int id, const wxString& label, bool first) {
    auto* choice = new wxRadioButton(m_box, id, label, wxDefaultPosition, wxDefaultSize,
                                     first ? wxRB_GROUP : 0);
    m_controls->Add(choice, 0, wxBOTTOM, 4);
    return choice;
}

CConfigPage::PathRow CConfigPage::AddPathRow(const wxString& label, int editId, int browseId,
                                             const wxString& browseLabel) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Braces evaluate from left to right, so label, field and button are created in this order,
    // which is also the tab order.
    PathRow path{new wxStaticText(m_box, wxID_ANY, label), new wxTextCtrl(m_box, editId),
                 new wxButton(m_box, browseId, browseLabel, wxDefaultPosition, wxDefaultSize,
                              wxBU_EXACTFIT)};
    path.edit->SetMinSize(FromDIP(wxSize(260, -1)));
    row->Add(path.label, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    row->Add(path.edit, 1, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    row->Add(path.browse, 0, wxALIGN_CENTRE_VERTICAL);
    m_controls->Add(row, 0, wxEXPAND | wxTOP | wxBOTTOM, 6);
    return path;
}

void CConfigPage::OnChoices(std::span<wxRadioButton* const> choices,
                            std::function<void(int)> choose) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // The value passed on is the button's position in `choices`, so the order of the span must
        // match the numbering the page's rules use. Each handler keeps its own copy of `choose`.
        choices[i]->Bind(wxEVT_RADIOBUTTON,
                         [choose, i](wxCommandEvent&) { choose(static_cast<int>(i)); });
    }
}

void CConfigPage::OnBrowse(const PathRow& path, std::function<ProgramBrowse()> browse) {
    // The field's pointer is copied because `path` is only a reference to the caller's row, which
    // may be gone by the time of a click.
    wxTextCtrl* edit = path.edit;
    path.browse->Bind(wxEVT_BUTTON, [this, edit, browse](wxCommandEvent&) {
        // `browse` is called at the click, so it can answer for the choice selected then.
        if (const auto chosen = BrowseForProgram(this, browse(), edit->GetValue().utf8_string())) {
            // ChangeValue sends no text event, so a picked path doesn't run handlers meant for
            // typing.
            edit->ChangeValue(wxString::FromUTF8(*chosen));
        }
    });
}

void CConfigPage::PathRow::Enable(bool enable) const {
    label->Enable(enable);
    edit->Enable(enable);
    browse->Enable(enable);
}

void CConfigPage::OnSetActive() {
    if (const auto buttons = WizardButtonsOnOpen(m_kind)) {
        m_sheet.SetWizardButtons(*buttons);
    }
}

bool CConfigPage::OnKillActive() {
    // Leave comes first: if it refuses, the page stays and its buttons must not change.
    if (!Leave()) {
        return false;
    }
    if (const auto buttons = WizardButtonsOnLeave(m_kind)) {
        m_sheet.SetWizardButtons(*buttons);
    }
    return true;
}

}  // namespace orbly::options
