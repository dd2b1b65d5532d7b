// "Advertisements Expired" (dialog 41): modeless, over the main window; its button opens the
// page where the latest advertisement file can be downloaded.
#pragma once

#include "widgets/CSDialog.h"

namespace orbly {
class IDocumentUi;
}

namespace orbly::banner {

class CDlgAdsExpired final : public widgets::CCSDialog {
public:
    static constexpr int kTemplate = 41;
    static constexpr int kDownload = 1001;
    CDlgAdsExpired(wxWindow* parent, IDocumentUi& ui);
};

}  // namespace orbly::banner
