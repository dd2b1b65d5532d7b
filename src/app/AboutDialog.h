// The About box (dialog 1000) and the disclaimer (dialog 1016).
#pragma once

#include <string>

#include "widgets/CSDialog.h"

namespace orbly {
class IDocumentUi;
}

namespace orbly::app {

// Both dialogs override CreateTooltips, the hook they share through CCSDialog.
class CDlgDisclaimer final : public widgets::CCSDialog {
public:
    explicit CDlgDisclaimer(wxWindow* parent);

protected:
    void CreateTooltips() override;
};

class CAboutDlg final : public widgets::CCSDialog {
public:
    static constexpr int kDisclaimerButton = 1001;

    // The caller passes in the title and the message interface, so this header needs only a
    // forward declaration of IDocumentUi.
    CAboutDlg(wxWindow* parent, const std::string& appTitle, IDocumentUi& ui);

protected:
    void CreateTooltips() override;
};

}  // namespace orbly::app
