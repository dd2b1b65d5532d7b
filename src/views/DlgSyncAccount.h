// "Synchronize": the CardDAV account a book is kept in step with — the server's address, the
// user and the password, with the choice to keep the password in the desktop keyring.
#pragma once

#include <string>

#include "views/CSDialog.h"

class wxCheckBox;
class wxTextCtrl;

namespace orbly::views {

class CDlgSyncAccount final : public CCSDialog {
public:
    static constexpr int kServer = 1911;
    static constexpr int kUser = 1912;
    static constexpr int kPassword = 1913;
    static constexpr int kRemember = 1914;
    static constexpr int kAutomatic = 1915;

    CDlgSyncAccount(wxWindow* parent, const std::string& server, const std::string& user,
                    bool automatic);

    std::string Server() const;
    std::string User() const;
    std::string Password() const;
    bool Remember() const;
    bool Automatic() const;

private:
    void OnOk();

    wxTextCtrl* m_server = nullptr;
    wxTextCtrl* m_user = nullptr;
    wxTextCtrl* m_password = nullptr;
    wxCheckBox* m_remember = nullptr;
    wxCheckBox* m_automatic = nullptr;
};

}  // namespace orbly::views
