/*
 * Shows a small form with the sender's name and address for envelopes, filled from the settings it
 * is given. Editing changes only the controls; the settings are written when the caller runs Store
 * after the dialog has ended with Finish, so Cancel leaves them as they were. The settings object
 * is held by reference and must outlive the dialog.
 */
#include "print/ui/PWUserInfo.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/OBDoc.h"
#include "core/Settings.h"
#include "core/StringTable.h"
#include "widgets/FormText.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/WxText.h"

namespace orbly::print {

CPWUserInfo::CPWUserInfo(wxWindow* parent, CSettings& settings)
    : widgets::CCSDialog(parent, "Return Address"), m_settings(settings) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "You have selected to print Envelopes. Please enter your "
                                  "information in the fields below. This information will be "
                                  "stored and you will not have to re- enter it again and again.");
    // The width is in dialog units, so it scales with the font. Wrapping comes before
    // SetSizerAndFit, which sizes the window from the wrapped text.
    text->Wrap(ConvertDialogToPixels(wxSize(200, 0)).x);
    sizer->Add(text, 0, wxALL, 10);
    auto* box = widgets::NewGroupSizer(this, "Your Particulars", wxVERTICAL);
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "&Name"));
    // Controls in the group are children of its static box, the parent wxWidgets expects for what
    // a static box sizer holds.
    m_name = new wxTextCtrl(box->GetStaticBox(), kName, widgets::Shown(settings.strUserName));
    box->Add(m_name, 0, wxEXPAND | wxBOTTOM, 6);
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "&Address"));
    m_address =
        new wxTextCtrl(box->GetStaticBox(), kAddress, widgets::Shown(settings.strUserAddress),
                       wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 40)), wxTE_MULTILINE);
    box->Add(m_address, 1, wxEXPAND);
    sizer->Add(box, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "Finish"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(sizer);
    Centre();
}

// Takes both fields as they stand, empty ones included, so it must run while the dialog object
// still exists.
void CPWUserInfo::Store() {
    m_settings.strUserName = widgets::Typed(m_name->GetValue());
    m_settings.strUserAddress = widgets::TypedLines(m_address->GetValue());
    m_settings.Save();
}

}  // namespace orbly::print
