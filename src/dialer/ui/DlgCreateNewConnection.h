// "No Dial-up networking connection found" (dialog 1036): a new phonebook entry for the modem,
// named "OB" unless the user names it otherwise: the serial port (those found under /dev are
// offered), its speed, the init string and the dial command.
#pragma once

#include <string>

#include "widgets/CSDialog.h"

class wxChoice;
class wxComboBox;
class wxTextCtrl;

namespace orbly {
class IDocumentUi;
}

namespace orbly::dialer {

class CDlgCreateNewConnection final : public widgets::CCSDialog {
public:
    static constexpr int kCancel = 1635;
    static constexpr int kCreate = 1636;
    static constexpr int kName = 1637;
    static constexpr int kDevice = 1638;
    static constexpr int kSpeed = 1639;
    static constexpr int kInit = 1640;
    static constexpr int kDialPrefix = 1641;

    CDlgCreateNewConnection(wxWindow* parent, IDocumentUi& ui, std::string phonebookPath);

    // Shows the dialog; true when an entry was written.
    bool CreateEntry() { return ShowModal() == wxID_OK; }

private:
    void CreateTooltips() override;
    void OnCreate();

    IDocumentUi& m_ui;
    std::string m_path;
    wxTextCtrl* m_name = nullptr;
    wxComboBox* m_device = nullptr;
    wxChoice* m_speed = nullptr;
    wxTextCtrl* m_init = nullptr;
    wxChoice* m_prefix = nullptr;
};

}  // namespace orbly::dialer
