/*
 * Shows the stored contact's details in read-only fields and asks whether a new contact should be
 * added all the same. The constructor builds the window and binds each way out to a Yes or No
 * result; AddAnyway runs it and turns that result into a bool for the caller.
 */
#include "views/DlgEntryExists.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/Data.h"
#include "widgets/GroupBox.h"
#include "widgets/WxText.h"

namespace orbly::views {

// Reads the stored contact only while building the fields and keeps no reference to it in the
// dialog.
CDlgEntryExists::CDlgEntryExists(wxWindow* parent, const CData& stored)
    : widgets::CCSDialog(parent, widgets::Text(StringId::EntryExistsCaption)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* box = widgets::NewGroupSizer(this, widgets::Text(StringId::EntryExistsFrame), wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    const std::pair<const char*, StoredText> rows[] = {
        {"Name:", stored.GetName()},      {"Phone", stored.GetPhone()},
        {"Fax", stored.GetFax()},         {"Email", stored.GetEmail()},
        {"Address", stored.GetAddress()}, {"Notes", stored.GetNotes()},
    };
    const int width = ConvertDialogToPixels(wxSize(160, 0)).x;
    for (const auto& [label, value] : rows) {
        grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, label), 0, wxALIGN_TOP);
        // A value with a line break gets a multi-line field 50 pixels high; any other gets the
        // default height, which -1 requests. An address of two lines takes the tall form, a plain
        // phone number the short one.
        const bool lines = value.Bytes().find('\n') != std::string::npos;
        auto* field = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, widgets::Shown(value),
                                     wxDefaultPosition, wxSize(width, lines ? 50 : -1),
                                     wxTE_READONLY | (lines ? wxTE_MULTILINE : 0));
        grid->Add(field, 1, wxEXPAND);
    }
    box->Add(grid, 1, wxEXPAND | wxALL, 6);
    column->Add(box, 1, wxEXPAND | wxALL, 10);
    column->Add(new wxStaticText(this, wxID_ANY, widgets::Text(StringId::EntryExistsQuestion2)), 0,
                wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* yes = new wxButton(this, wxID_YES, "&Yes");
    auto* no = new wxButton(this, wxID_NO, "&No");
    auto* yesAll = new wxButton(this, kYesToAll, widgets::Text(StringId::YesToAll));
    auto* noAll = new wxButton(this, kNoToAll, widgets::Text(StringId::NoToAll));
    // The two "to all" buttons are shown but cannot be pressed, so they need no handlers and the
    // dialog ends with Yes or No.
    yesAll->Disable();
    noAll->Disable();
    for (wxButton* button : {yes, no, yesAll, noAll}) {
        buttons->Add(button, 0, wxRIGHT, 6);
    }
    column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 10);
    SetSizerAndFit(column);
    yes->SetDefault();
    // Escape or closing the window cancels: the new entry is not added.
    SetEscapeId(wxID_NO);
    yes->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_YES); });
    no->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_NO); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_NO); });
    Centre();
}

// Blocks until the user answers. Escape and the close box both end with wxID_NO, so they return
// false just like the No button.
bool CDlgEntryExists::AddAnyway() {
    return ShowModal() != wxID_NO;
}

void CDlgEntryExists::CreateTooltips() {
    FindWindow(wxID_NO)->SetToolTip(widgets::Text(StringId::EntryExistsNoTip));
}

}  // namespace orbly::views
