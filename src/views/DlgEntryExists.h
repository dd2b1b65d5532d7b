// "Entry already exists": a new contact has the name of a stored one. Yes (or closing the
// dialog) adds the new contact beside it; No discards the new one.
#pragma once

#include "widgets/CSDialog.h"

namespace orbly {
class CData;
}

namespace orbly::views {

class CDlgEntryExists final : public widgets::CCSDialog {
public:
    static constexpr int kYesToAll = 1001;
    static constexpr int kNoToAll = 1002;

    CDlgEntryExists(wxWindow* parent, const CData& stored);
    // True unless the user chose "&No".
    bool AddAnyway();

protected:
    void CreateTooltips() override;
};

}  // namespace orbly::views
