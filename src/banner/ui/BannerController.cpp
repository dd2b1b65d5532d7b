#include "banner/ui/BannerController.h"

#include <wx/toplevel.h>

#include "banner/AdsUpdate.h"
#include "banner/Banner.h"
#include "banner/ConnectionMonitor.h"
#include "banner/ui/DlgAdsExpired.h"
#include "banner/ui/URLButton.h"
#include "core/DocumentUi.h"

namespace orbly::banner {

// The monitor's switch for telling of a connection that came up.
constexpr int kNotifyConnections = 43250;

CBannerController::CBannerController(IDocumentUi& ui) : m_ui(ui) {}

CBannerController::~CBannerController() {
    // The monitor's thread starts the update: it ends first.
    m_monitor.reset();
}

void CBannerController::Start(CURLButton& banner, const std::string& adsFile) {
    m_monitor = std::make_unique<CRasMonitor>();
    m_monitor->pNotifyView = [this] {
        if (CAdsUpdate* update = m_started.load()) {
            update->Start();
        }
    };
    m_monitor->nNotifySwitch = kNotifyConnections;
    m_monitor->Start();

    bool expired = false;
    if (banner.SetDBImageFileName(adsFile, expired, LocalToday()) && !expired) {
        banner.SetBitmap(CURLButton::kBannerBitmap);
        banner.StartAction(20);
    } else {
        banner.ShowExpired();
        // Shown once the main window is on the screen, so that it stands over it.
        banner.CallAfter([this, &banner] {
            auto* dialog = new CDlgAdsExpired(wxGetTopLevelParent(&banner), m_ui);
            dialog->Show();
            dialog->Raise();
        });
    }
    banner.Show();
}

void CBannerController::EnableUpdate(const std::string& programFolder) {
    m_update = std::make_unique<CAdsUpdate>(
        LoadAdsSettings(), programFolder,
        [this](std::function<void()> task) { m_ui.RunLater(std::move(task)); });
    m_started = m_update.get();
}

}  // namespace orbly::banner
