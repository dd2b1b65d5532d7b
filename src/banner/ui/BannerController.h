// The advertisement banner on the main window: it shows the advertisements, or the expired
// state with its dialog; in the first Orbly started, a network connection coming up starts the
// update of the advertisement files.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace orbly {
class IDocumentUi;
}

namespace orbly::banner {

class CAdsUpdate;
class CRasMonitor;
class CURLButton;

class CBannerController {
public:
    explicit CBannerController(IDocumentUi& ui);
    ~CBannerController();
    CBannerController(const CBannerController&) = delete;
    CBannerController& operator=(const CBannerController&) = delete;

    // Shows the advertisements of `adsFile` in `banner`, rotating, or the expired state with
    // "Advertisements Expired" over the main window once it is on the screen; and starts
    // watching the network connections.
    void Start(CURLButton& banner, const std::string& adsFile);
    // A connection coming up updates the advertisement files in `programFolder`.
    void EnableUpdate(const std::string& programFolder);

private:
    IDocumentUi& m_ui;
    std::unique_ptr<CAdsUpdate> m_update;         // outlives the monitor that starts it
    std::atomic<CAdsUpdate*> m_started{nullptr};  // what the monitor's thread starts
    std::unique_ptr<CRasMonitor> m_monitor;
};

}  // namespace orbly::banner
