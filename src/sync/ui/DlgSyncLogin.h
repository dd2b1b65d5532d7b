// "Synchronize": asks for the password of the book's sync account when the desktop keyring does
// not hold it, with the choice to keep it there.
#pragma once

#include <string>

#include "widgets/CSDialog.h"

class wxCheckBox;
class wxTextCtrl;

namespace orbly::sync {

class CDlgSyncLogin final : public widgets::CCSDialog {
public:
    static constexpr int kPassword = 1913;
    static constexpr int kRemember = 1914;

    CDlgSyncLogin(wxWindow* parent, const std::string& server, const std::string& user);

    std::string Password() const;
    bool Remember() const;

private:
    wxTextCtrl* m_password = nullptr;
    wxCheckBox* m_remember = nullptr;
};

}  // namespace orbly::sync
