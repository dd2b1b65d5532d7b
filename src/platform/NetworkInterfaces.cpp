/*
 * Lists the network interfaces that are up and running, with their kind and whether a default
 * route goes through them. ListNetworkInterfaces reads the kernel's two route tables once, has
 * DefaultRouteInterfaces pick the names from that text, and then matches each interface from
 * getifaddrs against the set. The route parser and InterfaceKind work on their arguments alone,
 * without touching the system.
 */
#include "platform/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orbly::platform {
namespace {

constexpr unsigned long kRouteUp = 0x1;        // RTF_UP
constexpr unsigned long kRouteReject = 0x200;  // RTF_REJECT

std::string ReadText(const std::string& path) {
    // A file that cannot be opened reads as "", which gives no routes and leaves the hardware type
    // at 0.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::set<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes,
                                             std::string_view ipv6Routes) {
    std::set<std::string> names;
    {
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is a header.
        std::istringstream in{std::string(ipv4Routes)};
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string iface, destination, gateway, flags, refCnt, use, metric, mask;
            // Fields beyond the mask are ignored; a line with fewer is skipped.
            if (!(fields >> iface >> destination >> gateway >> flags >> refCnt >> use >> metric >>
                  mask)) {
                continue;
            }
            const unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
            if (destination == "00000000" && mask == "00000000" && (bits & kRouteUp) != 0 &&
                (bits & kRouteReject) == 0) {
                names.insert(iface);
            }
        }
    }
    {
        // destination, prefix length, source, source prefix, next hop, metric, refcount, use,
        // flags, interface.
        std::istringstream in{std::string(ipv6Routes)};
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCnt, use,
                flags, iface;
            if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >>
                  refCnt >> use >> flags >> iface)) {
                continue;
            }
            const unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
            // The prefix length does the mask's work here. Flags of 00200200 contain the reject
            // bit, so such a route is left out.
            if (destination == std::string(32, '0') && prefix == "00" && (bits & kRouteUp) != 0 &&
                (bits & kRouteReject) == 0 && iface != "lo") {
                names.insert(iface);
            }
        }
    }
    return names;
}

std::string InterfaceKind(int hardwareType, bool wireless) {
    if (hardwareType == 512) {  // ARPHRD_PPP
        return "ppp";
    }
    // The wireless mark counts only for Ethernet-type hardware, the type that Wi-Fi interfaces
    // commonly report as well.
    if (hardwareType == 1) {  // ARPHRD_ETHER
        return wireless ? "wireless" : "ethernet";
    }
    return "other";
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> list;
    ifaddrs* addresses = nullptr;
    if (getifaddrs(&addresses) != 0) {
        return list;
    }
    const std::set<std::string> routed =
        DefaultRouteInterfaces(ReadText("/proc/net/route"), ReadText("/proc/net/ipv6_route"));
    for (const ifaddrs* a = addresses; a != nullptr; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const std::string name = a->ifa_name;
        bool seen = false;
        for (const NetworkInterface& known : list) {
            seen = seen || known.name == name;
        }
        if (seen) {
            continue;  // one entry per interface, not per address
        }
        const std::string folder = "/sys/class/net/" + name;
        // Zero stays when the type cannot be read, and InterfaceKind then answers "other".
        int hardwareType = 0;
        std::istringstream(ReadText(folder + "/type")) >> hardwareType;
        struct stat info {};
        const bool wireless = stat((folder + "/wireless").c_str(), &info) == 0;
        list.push_back({name, InterfaceKind(hardwareType, wireless), routed.contains(name)});
    }
    // The names were copied into strings, so the list outlives this memory.
    freeifaddrs(addresses);
    return list;
}

}  // namespace orbly::platform
