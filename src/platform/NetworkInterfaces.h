// The machine's network connections as the connection monitor sees them: each interface that is
// up and running (loopback left out), its kind, and whether a default route leaves through it.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orbly::platform {

struct NetworkInterface {
    std::string name;  // "eth0", "wlan0", "ppp0"
    std::string type;  // "ethernet", "wireless", "ppp" or "other"
    bool defaultRoute = false;
};

// The interfaces up and running now. Empty when they cannot be listed.
std::vector<NetworkInterface> ListNetworkInterfaces();

// The interfaces that carry a default route in the kernel's route tables
// (/proc/net/route and /proc/net/ipv6_route text); rejecting routes do not count.
std::set<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes,
                                             std::string_view ipv6Routes);

// The kind of an interface from its ARP hardware type (/sys/class/net/IF/type) and whether it
// has a wireless/ folder there.
std::string InterfaceKind(int hardwareType, bool wireless);

}  // namespace orbly::platform
