// "Field Captions", opened from Print Contact for the card layout.
#pragma once

#include <vector>

#include "widgets/CSDialog.h"

class wxTextCtrl;

namespace orbly {
class CSettings;
}

namespace orbly::print {

// "Field Captions": the captions of the card layout.
class CDlgPRNCardLabels final : public widgets::CCSDialog {
public:
    CDlgPRNCardLabels(wxWindow* parent, CSettings& settings);
    void Store();  // OK: all seven kept and saved

private:
    CSettings& m_settings;
    std::vector<wxTextCtrl*> m_edits;
};

}  // namespace orbly::print
