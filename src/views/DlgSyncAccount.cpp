/*
 * Collects the server address, user name and password for synchronizing, and closes with OK only
 * when the address passes CheckServerUrl and the user name is not blank. The getters read the
 * controls directly, so they must be called while the dialog object still exists. Nothing is
 * stored here: Remember and Automatic merely report the check boxes for the caller to act on.
 */
#include "views/DlgSyncAccount.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/StringTable.h"
#include "sync/HttpClient.h"
#include "ui/WxText.h"

namespace orbly::views {

// The focus starts in the first field still to be filled: the server if it is empty, else the user
// if that is empty, else the password.
CDlgSyncAccount::CDlgSyncAccount(wxWindow* parent, const std::string& server,
                                 const std::string& user, bool automatic)
    : CCSDialog(parent, ui::Text(StringId::SyncTitle)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* intro = new wxStaticText(this, wxID_ANY, ui::Text(StringId::SyncAccountIntro));
    intro->Wrap(FromDIP(400));
    column->Add(intro, 0, wxALL, 10);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    // The label is created right before its edit, because the label's shortcut letter moves the
    // focus to the control that follows it.
    const auto row = [&](const char* label, int id, const std::string& value, long style) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTRE_VERTICAL);
        auto* edit = new wxTextCtrl(this, id, ui::Utf8(value), wxDefaultPosition,
                                    FromDIP(wxSize(280, -1)), style);
        grid->Add(edit, 1, wxEXPAND);
        return edit;
    };
    m_server = row("&Server address:", kServer, server, 0);
    m_user = row("&User name:", kUser, user, 0);
    m_password = row("&Password:", kPassword, {}, wxTE_PASSWORD);
    column->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    m_remember = new wxCheckBox(this, kRemember, "&Remember the password in the desktop keyring");
    m_remember->SetValue(true);
    column->Add(m_remember, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    m_automatic =
        new wxCheckBox(this, kAutomatic, "&Synchronize whenever this book is opened or saved");
    m_automatic->SetValue(automatic);
    column->Add(m_automatic, 0, wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    ok->SetDefault();
    Centre();
    (server.empty() ? m_server : user.empty() ? m_user : m_password)->SetFocus();
    // The handler does not skip the event, so the standard closing on wxID_OK does not happen and
    // OnOk decides.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
}

std::string CDlgSyncAccount::Server() const {
    // Trims the right end, then the left. GetValue returns a copy, so the text in the control
    // keeps its spaces.
    return m_server->GetValue().Trim().Trim(false).utf8_string();
}
std::string CDlgSyncAccount::User() const {
    return m_user->GetValue().Trim().Trim(false).utf8_string();
}
std::string CDlgSyncAccount::Password() const {
    // Not trimmed, since a space at either end may belong to the password.
    return m_password->GetValue().utf8_string();
}
bool CDlgSyncAccount::Remember() const {
    return m_remember->GetValue();
}
bool CDlgSyncAccount::Automatic() const {
    return m_automatic->GetValue();
}

void CDlgSyncAccount::OnOk() {
    // The address is checked here, where it can be corrected.
    try {
        sync::CheckServerUrl(Server(), false);
    } catch (const sync::SyncError& error) {
        wxMessageBox(ui::Utf8(error.what()), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
        m_server->SetFocus();
        return;
    }
    // User is trimmed, so a name of spaces alone counts as empty; the dialog stays open with the
    // focus on that field.
    if (User().empty()) {
        m_user->SetFocus();
        return;
    }
    EndModal(wxID_OK);
}

}  // namespace orbly::views
