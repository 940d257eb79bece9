/*
 * Decides whether the machine has a default route by reading the kernel's routing tables as text.
 * The parameterless HasDefaultRoute loads both tables and passes them to the two-text overload,
 * which tries IPv4 first and parses IPv6 only when that finds nothing. Each parser goes line by
 * line, skips lines with too few fields and stops at the first usable route.
 */
#include "platform/desktop/NetworkReachability.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
constexpr unsigned long kRouteUp = 0x1;        // RTF_UP
constexpr unsigned long kRouteReject = 0x200;  // RTF_REJECT: an "unreachable" route

// A file that cannot be opened gives an empty text, which the parsers read as a table without
// routes.
std::string ReadAll(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsLoopback(const std::string& interface) { return interface == "lo"; }

// "Iface Destination Gateway Flags ..." with a heading line; hex fields.
bool Ipv4HasDefault(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags;
        if (!(fields >> interface >> destination >> gateway >> flags)) continue;
        unsigned long flagBits = std::strtoul(flags.c_str(), nullptr, 16);
        // Flags "0003" parse as 3, which contains kRouteUp, so such a line with an all-zero
        // destination counts unless it belongs to "lo".
        if (destination == "00000000" && (flagBits & kRouteUp) && !IsLoopback(interface)) return true;
    }
    return false;
}

// "dest destlen src srclen nexthop metric refcnt use flags iface"; no heading.
bool Ipv6HasDefault(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, length, source, sourceLength, nextHop, metric, references, use, flags, interface;
        if (!(fields >> destination >> length >> source >> sourceLength >> nextHop >> metric >> references >> use >>
              flags >> interface))
            continue;
        unsigned long flagBits = std::strtoul(flags.c_str(), nullptr, 16);
        // Flags "00000201" have the up bit but also kRouteReject, so that default route does not
        // count.
        if (destination == std::string(32, '0') && length == "00" && (flagBits & kRouteUp) &&
            !(flagBits & kRouteReject) && !IsLoopback(interface))
            return true;
    }
    return false;
}
}  // namespace

bool NetworkReachability::HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes) {
    return Ipv4HasDefault(ipv4Routes) || Ipv6HasDefault(ipv6Routes);
}

bool NetworkReachability::HasDefaultRoute() {
    return HasDefaultRoute(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"));
}
