// "Return Address", asked before the first envelopes.
#pragma once

#include "widgets/CSDialog.h"

class wxTextCtrl;

namespace orbly {
class CSettings;
}

namespace orbly::print {

// "Return Address": the sender's name and address for envelopes.
class CPWUserInfo final : public widgets::CCSDialog {
public:
    static constexpr int kName = 1541, kAddress = 1542;
    CPWUserInfo(wxWindow* parent, CSettings& settings);
    void Store();  // Finish: both kept and saved

private:
    CSettings& m_settings;
    wxTextCtrl* m_name = nullptr;
    wxTextCtrl* m_address = nullptr;
};

}  // namespace orbly::print
