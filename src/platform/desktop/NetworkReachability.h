#pragma once

#include <string>

// Whether the desktop has a way out: an interface that is up and carries a
// default route (IPv4 or IPv6). Asks no outside host, so it costs nothing per frame
// beyond reading two small kernel tables.
class NetworkReachability {
public:
    static bool HasDefaultRoute();
    // The tests give the tables' text: /proc/net/route and /proc/net/ipv6_route.
    static bool HasDefaultRoute(const std::string& ipv4Routes, const std::string& ipv6Routes);
};
