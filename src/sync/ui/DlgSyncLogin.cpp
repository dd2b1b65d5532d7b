/*
 * Builds a small password prompt for one sync account and hands back what was entered. The
 * constructor lays out the controls, the caller runs ShowModal, and on wxID_OK it reads the two
 * answers. Both getters read the live controls, so they must be called while the dialog still
 * exists.
 */
#include "sync/ui/DlgSyncLogin.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/StringTable.h"
#include "widgets/WxText.h"

namespace orbly::sync {

CDlgSyncLogin::CDlgSyncLogin(wxWindow* parent, const std::string& server, const std::string& user)
    : widgets::CCSDialog(parent, widgets::Text(StringId::SyncTitle)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* prompt = new wxStaticText(
        this, wxID_ANY, widgets::Utf8(FormatString(StringId::SyncLoginPrompt, {user, server})));
    // Wrapped before the dialog is fitted below, so a long server address adds lines instead of
    // widening the window.
    prompt->Wrap(FromDIP(400));
    column->Add(prompt, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&Password:"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT,
             6);
    m_password = new wxTextCtrl(this, kPassword, {}, wxDefaultPosition, FromDIP(wxSize(280, -1)),
                                wxTE_PASSWORD);
    row->Add(m_password, 1);
    column->Add(row, 0, wxEXPAND | wxALL, 10);
    m_remember = new wxCheckBox(this, kRemember, "&Remember the password in the desktop keyring");
    // Keeping the password is the default; the user has to clear the box to refuse.
    m_remember->SetValue(true);
    column->Add(m_remember, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    // Enter confirms from the password field, which gets the focus last so typing can start at
    // once.
    ok->SetDefault();
    Centre();
    m_password->SetFocus();
}

std::string CDlgSyncLogin::Password() const {
    return m_password->GetValue().utf8_string();
}
bool CDlgSyncLogin::Remember() const {
    return m_remember->GetValue();
}

}  // namespace orbly::sync
