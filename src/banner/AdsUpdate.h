// The background update of the advertisements: when a connection comes up, the list
// "obads.lst" and then each advertisement file it names that is not here yet are fetched from
// the advertisement server; a file that reads whole and runs longer than the current one
// becomes "OBAds.vad", for the next start.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "banner/Banner.h"
#include "banner/FtpFetch.h"

namespace orbly::banner {

class CAdsUpdate {
public:
    // `programDirectory` with a trailing '/'; `runLater` hands work to the windows' thread.
    CAdsUpdate(AdsSettings settings, std::string programDirectory,
               std::function<void(std::function<void()>)> runLater);
    // Cancels the transfers and waits for them (about a second at most); none reports after.
    ~CAdsUpdate();
    CAdsUpdate(const CAdsUpdate&) = delete;
    CAdsUpdate& operator=(const CAdsUpdate&) = delete;

    // Fetches the list (from any thread). Nothing when no server is set.
    void Start();
    // Transfers running or waiting to report (windows' thread).
    std::size_t Pending() const { return m_loaders.size(); }

    // At most this many transfers at a time.
    static constexpr std::size_t kMostLoaders = 16;

private:
    struct Loader {
        std::string name;
        std::jthread thread;
    };
    void Fetch(const std::string& name, std::size_t maxBytes);  // windows' thread
    void Finished(const std::string& name, bool done);          // windows' thread

    AdsSettings m_settings;
    std::string m_folder;
    std::function<void(std::function<void()>)> m_runLater;
    std::vector<std::unique_ptr<Loader>> m_loaders;
    std::set<std::string> m_judged;  // listed files fetched and judged: not fetched again
    std::atomic<bool> m_cancel{false};
    // Reports that arrive after the updater is gone find this expired.
    std::shared_ptr<CAdsUpdate*> m_self;
};

}  // namespace orbly::banner
