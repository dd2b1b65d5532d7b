#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include <unistd.h>

#include "banner/ConnectionMonitor.h"
#include "platform/NetworkInterfaces.h"
#include "support/ProgramOutput.h"

namespace orbly::banner {
namespace {

using namespace std::chrono_literals;

// Records the reports of a monitor.
class RecordingMonitor : public CRasMonitor {
public:
    using CRasMonitor::CRasMonitor;
    ~RecordingMonitor() override { Stop(); }

    std::vector<std::string> events;
    std::vector<CRasConnection> ended;

protected:
    void OnDial(const CRasConnection& c) override { events.push_back("dial " + c.strEntryName); }
    void OnConnect(const CRasConnection& c) override {
        events.push_back("connect " + c.strEntryName);
        CRasMonitor::OnConnect(c);
    }
    void OnDisconnect(const CRasConnection& c) override {
        events.push_back("disconnect " + c.strEntryName);
        ended.push_back(c);
    }
};

TEST(ConnectionMonitorTest, ConnectionsComeUpAndGo) {
    RecordingMonitor monitor([] { return std::nullopt; });
    int told = 0;
    monitor.pNotifyView = [&told] { ++told; };
    monitor.nNotifySwitch = 43250;
    const LocalTime t0 = std::chrono::system_clock::now();

    // Already up at the first round: connected at once, dialing started at the same moment.
    monitor.OnCheck({{"eth0", "eth0", "ethernet", true}, {"ppp0", "ppp0", "ppp", false}}, t0);
    EXPECT_EQ(monitor.events, (std::vector<std::string>{"connect eth0", "dial ppp0"}));
    const CRasConnection& eth = monitor.Connections()[0];
    EXPECT_EQ(eth.tmDialStarted, eth.tmConnected);
    EXPECT_EQ(told, 1);

    // ppp0 comes up after 7 seconds; nothing changes for eth0.
    monitor.events.clear();
    monitor.OnCheck({{"eth0", "eth0", "ethernet", true}, {"ppp0", "ppp0", "ppp", true}}, t0 + 7s);
    EXPECT_EQ(monitor.events, (std::vector<std::string>{"connect ppp0"}));
    EXPECT_EQ(monitor.Connections()[1].nDialSeconds, 7);
    EXPECT_EQ(told, 2);

    // eth0 loses its route (a Wi-Fi drop leaves the interface up): ended, then seen again as
    // not yet up; ppp0 leaves the list after 60 seconds up.
    monitor.events.clear();
    monitor.OnCheck({{"eth0", "eth0", "ethernet", false}}, t0 + 67s);
    EXPECT_EQ(monitor.events,
              (std::vector<std::string>{"disconnect ppp0", "disconnect eth0", "dial eth0"}));
    EXPECT_EQ(monitor.ended[0].nConnectedSeconds, 60);
    EXPECT_EQ(monitor.ended[1].nConnectedSeconds, 67);
    EXPECT_FALSE(monitor.ended[0].bConnected);

    // One that leaves before it ever came up gets its dial time only.
    monitor.ended.clear();
    monitor.OnCheck({}, t0 + 70s);
    ASSERT_EQ(monitor.ended.size(), 1u);
    EXPECT_EQ(monitor.ended[0].nDialSeconds, 3);
    EXPECT_EQ(monitor.ended[0].nConnectedSeconds, 0);
    EXPECT_FALSE(monitor.ConnectionExists("eth0"));

    // Without the switch nobody is told.
    monitor.nNotifySwitch = 0;
    monitor.OnCheck({{"eth0", "eth0", "ethernet", true}}, t0 + 80s);
    EXPECT_EQ(told, 2);
}

TEST(ConnectionMonitorTest, StopIsImmediate) {
    std::atomic<int> rounds{0};
    RecordingMonitor monitor([&rounds] {
        ++rounds;
        return std::optional<std::vector<ListedConnection>>{};
    });
    ASSERT_TRUE(monitor.Start());
    while (rounds == 0) {
        std::this_thread::sleep_for(1ms);
    }
    const auto before = std::chrono::steady_clock::now();
    monitor.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);  // the pause is cut short
}

TEST(NetworkInterfacesTest, DefaultRoutesFromTheKernelTables) {
    const char* ipv4 =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
        "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "wlan0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "dead0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n";  // a reject route
    const char* ipv6 =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000003 00000000 00000003     ppp0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n"
        "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000002 00000000 00000001     wlan0\n";
    EXPECT_EQ(platform::DefaultRouteInterfaces(ipv4, ipv6), (std::set<std::string>{"eth0", "ppp0"}));
    EXPECT_EQ(platform::InterfaceKind(512, false), "ppp");
    EXPECT_EQ(platform::InterfaceKind(1, true), "wireless");
    EXPECT_EQ(platform::InterfaceKind(1, false), "ethernet");
}

}  // namespace

// The real machine's tables, in a network namespace of the test's own: a veth pair is made,
// given a default route, the route taken away, and the link deleted. Run by this test program
// itself inside `unshare -rn`.
int RunNetworkScenario() {
    // Only in a namespace of its own: a fresh one holds the loopback interface alone.
    const test::ProgramRun links = test::RunProgram({"ip", "-o", "link", "show"});
    if (links.exitCode != 0 || links.output.find("\n") != links.output.size() - 1 ||
        links.output.find(": lo:") == std::string::npos) {
        std::fprintf(stderr, "not in a private network namespace: %s\n", links.output.c_str());
        return 2;
    }
    const auto ip = [](std::vector<std::string> args) {
        args.insert(args.begin(), "ip");
        const test::ProgramRun run = test::RunProgram(args);
        if (run.exitCode != 0) {
            std::fprintf(stderr, "ip failed: %s\n", run.output.c_str());
        }
        return run.exitCode == 0;
    };
    const auto state = [] {
        for (const ListedConnection& c : SystemConnections().value_or(std::vector<ListedConnection>{})) {
            if (c.entryName == "orb0") {
                return c.connected ? std::string("connected") : std::string("listed");
            }
        }
        return std::string("gone");
    };
    const auto expect = [&state](const std::string& wanted) {
        // The kernel reports a veth "running" once its peer is up; allow it a moment.
        for (int i = 0; i < 100 && state() != wanted; ++i) {
            std::this_thread::sleep_for(20ms);
        }
        if (state() != wanted) {
            std::fprintf(stderr, "expected %s, saw %s\n", wanted.c_str(), state().c_str());
            return false;
        }
        return true;
    };
    bool ok = ip({"link", "add", "orb0", "type", "veth", "peer", "name", "orb1"}) &&
              ip({"addr", "add", "10.77.0.1/24", "dev", "orb0"}) &&
              ip({"link", "set", "orb1", "up"}) && ip({"link", "set", "orb0", "up"}) &&
              ip({"route", "add", "default", "via", "10.77.0.2", "dev", "orb0"}) &&
              expect("connected");
    ok = ok && ip({"route", "del", "default"}) && expect("listed");
    ok = ok && ip({"link", "del", "orb0"}) && expect("gone");
    return ok ? 0 : 1;
}

namespace {

TEST(NetworkInterfacesTest, TheMonitorSeesARealInterfaceComeAndGo) {
    const test::ProgramRun probe = test::RunProgram({"unshare", "-rn", "true"});
    if (probe.exitCode != 0) {
        GTEST_SKIP() << "this machine refuses a private network namespace: " << probe.output;
    }
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const test::ProgramRun run = test::RunProgram({"unshare", "-rn", self, "--network-scenario"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace orbly::banner
