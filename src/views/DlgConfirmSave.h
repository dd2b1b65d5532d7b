// "Auto Save Warning": asked when autosave is on and the book has no file name yet.
#pragma once

#include "widgets/CSDialog.h"

namespace orbly::views {

class CDlgConfirmSave final : public widgets::CCSDialog {
public:
    static constexpr int kSaveNow = 1509;
    static constexpr int kDisableAutoSave = 1508;

    explicit CDlgConfirmSave(wxWindow* parent);

protected:
    void CreateTooltips() override;
};

}  // namespace orbly::views
