// Watches the machine's network connections on a worker thread, once a second, and reports a
// connection when it is first seen, when it comes up and when it goes. A connection is an
// interface that is up and running; it is up (connected) while a default route leaves through
// it. One that is still listed but has lost its route counts as ended: on Linux a Wi-Fi drop
// leaves the interface up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orbly::banner {

using LocalTime = std::chrono::system_clock::time_point;

// One connection as the monitor tracks it.
struct CRasConnection {
    std::string strEntryName;  // the key connections are matched by
    std::string strDeviceName;
    std::string strDeviceType;
    LocalTime tmConnected{};    // when seen up; zero while not up
    LocalTime tmDialStarted{};  // when first seen
    bool bConnected = false;
    int nConnectedSeconds = 0;  // how long it was up, set when it leaves
    int nDialSeconds = 0;       // from first sight to coming up, or to leaving if it never did
};

// A connection as one round lists it.
struct ListedConnection {
    std::string entryName;
    std::string deviceName;
    std::string deviceType;
    bool connected = false;
};

// The system's connections now; nothing when they cannot be listed (the round is skipped).
std::optional<std::vector<ListedConnection>> SystemConnections();

class CRasMonitor {
public:
    using Lister = std::function<std::optional<std::vector<ListedConnection>>()>;

    explicit CRasMonitor(Lister lister = SystemConnections);
    // Stops the worker. A derived class that overrides the reports stops it in its own
    // destructor, before its part of the object is gone.
    virtual ~CRasMonitor();
    CRasMonitor(const CRasMonitor&) = delete;
    CRasMonitor& operator=(const CRasMonitor&) = delete;

    // Starts the worker at idle priority: a round, then a pause of a second, until Stop.
    bool Start();
    // Ends the worker at once (the pause is cut short) and waits for it.
    bool Stop();

    // The tracked connection of that entry name, or -1. For the worker (and tests) only.
    int GetConnection(const std::string& entryName) const;
    bool ConnectionExists(const std::string& entryName) const {
        return GetConnection(entryName) != -1;
    }
    const std::vector<CRasConnection>& Connections() const { return arrConnections; }

    // One polling round's list, taken at `now`.
    void OnCheck(const std::vector<ListedConnection>& list, LocalTime now);

    // Told on the worker thread when a connection comes up, while nNotifySwitch is nonzero.
    std::function<void()> pNotifyView;
    int nNotifySwitch = 0;

protected:
    virtual void OnDial(const CRasConnection&) {}
    virtual void OnConnect(const CRasConnection& connection);
    virtual void OnDisconnect(const CRasConnection&) {}

private:
    void Run(std::stop_token stop);

    Lister m_lister;
    std::vector<CRasConnection> arrConnections;
    std::jthread pWorkerThread;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
};

}  // namespace orbly::banner
