/*
 * Polls the network interfaces on a worker thread and turns the differences between rounds into
 * dial, connect and disconnect reports. Run fetches a list and passes it to OnCheck, which
 * compares it with the tracked connections by entry name, first removing those that ended and then
 * adding or raising the others. The tracked list has no lock, so it belongs to the worker while
 * that runs.
 */
#include "banner/ConnectionMonitor.h"

#include <pthread.h>
#include <sched.h>

#include "platform/NetworkInterfaces.h"

namespace orbly::banner {
namespace {

// Fractions are cut off, and setting the system clock back can make the result negative.
int SecondsBetween(LocalTime from, LocalTime to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

}  // namespace

std::optional<std::vector<ListedConnection>> SystemConnections() {
    std::vector<ListedConnection> list;
    for (const platform::NetworkInterface& net : platform::ListNetworkInterfaces()) {
        list.push_back({net.name, net.name, net.type, net.defaultRoute});
    }
    return list;
}

CRasMonitor::CRasMonitor(Lister lister) : m_lister(std::move(lister)) {}

// The worker must end here: m_mutex and m_wake are declared after the thread, so they are
// destroyed before its own destructor would join it.
CRasMonitor::~CRasMonitor() {
    Stop();
}

bool CRasMonitor::Start() {
    if (!pWorkerThread.joinable()) {
        pWorkerThread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    return true;
}

// Must not be called from a report, since those run on the worker and a thread cannot join itself.
// Tracked connections are kept, so a later Start does not report unchanged ones again.
bool CRasMonitor::Stop() {
    if (pWorkerThread.joinable()) {
        pWorkerThread.request_stop();
        m_wake.notify_all();
        pWorkerThread.join();
        pWorkerThread = {};
    }
    return true;
}

void CRasMonitor::Run(std::stop_token stop) {
    // Idle priority: watching never competes with the user's work.
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
    while (!stop.stop_requested()) {
        // No list skips the round and leaves the tracked connections alone, whereas an empty list
        // ends them all.
        if (const auto list = m_lister()) {
            OnCheck(*list, std::chrono::system_clock::now());
        }
        std::unique_lock lock(m_mutex);
        // The predicate is always false, so only the second running out or a stop request ends the
        // pause. The mutex is there for the wait and guards no data.
        m_wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
    }
}

int CRasMonitor::GetConnection(const std::string& entryName) const {
    for (std::size_t i = 0; i < arrConnections.size(); ++i) {
        if (arrConnections[i].strEntryName == entryName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CRasMonitor::OnCheck(const std::vector<ListedConnection>& list, LocalTime now) {
    const auto listed = [&list](const std::string& name) -> const ListedConnection* {
        for (const ListedConnection& connection : list) {
            if (connection.entryName == name) {
                return &connection;
            }
        }
        return nullptr;
    };
    // Ended: no longer listed, or listed but no longer up.
    for (std::size_t i = arrConnections.size(); i-- > 0;) {
        CRasConnection& tracked = arrConnections[i];
        const ListedConnection* now_listed = listed(tracked.strEntryName);
        // A connection up since 10:00:00 that loses its route by 10:05:00 is reported ended with
        // 300 seconds and erased. The second loop then adds it afresh as not connected and calls
        // OnDial, all in one round.
        if (now_listed != nullptr && !(tracked.bConnected && !now_listed->connected)) {
            continue;
        }
        if (tracked.bConnected) {
            tracked.nConnectedSeconds = SecondsBetween(tracked.tmConnected, now);
        } else {
            tracked.nDialSeconds = SecondsBetween(tracked.tmDialStarted, now);
        }
        tracked.bConnected = false;
        // Reported before the erase, which would invalidate the reference. Walking backwards keeps
        // the indexes still to be visited valid.
        OnDisconnect(tracked);
        arrConnections.erase(arrConnections.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // New ones, and tracked ones that came up.
    for (const ListedConnection& connection : list) {
        const int index = GetConnection(connection.entryName);
        if (index == -1) {
            CRasConnection added;
            added.strEntryName = connection.entryName;
            added.strDeviceName = connection.deviceName;
            added.strDeviceType = connection.deviceType;
            added.bConnected = connection.connected;
            added.tmDialStarted = now;
            if (added.bConnected) {
                added.tmConnected = now;
                // The new connection is not in arrConnections yet, so GetConnection cannot find it
                // during this report. Its nDialSeconds stays 0, as it was up when first seen.
                OnConnect(added);
            } else {
                OnDial(added);
            }
            arrConnections.push_back(added);
            continue;
        }
        CRasConnection& tracked = arrConnections[static_cast<std::size_t>(index)];
        if (connection.connected && !tracked.bConnected) {
            tracked.tmConnected = now;
            tracked.nDialSeconds = SecondsBetween(tracked.tmDialStarted, now);
            tracked.bConnected = true;
            OnConnect(tracked);
        }
    }
}

void CRasMonitor::OnConnect(const CRasConnection&) {
    // Calling an empty std::function would throw, hence the second test. An override that does not
    // call this one silences pNotifyView.
    if (nNotifySwitch != 0 && pNotifyView) {
        pNotifyView();
    }
}

}  // namespace orbly::banner
