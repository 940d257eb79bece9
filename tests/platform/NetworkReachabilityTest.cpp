/*
 * Feeds routing tables as text to HasDefaultRoute, so the answer does not depend on the machine's
 * own network.
 */
#include <gtest/gtest.h>

#include "platform/desktop/NetworkReachability.h"

namespace {
// The columns of Linux's /proc/net/route, separated by tabs. Without a row below it, this heading
// means no IPv4 route.
const char* kHeading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(NetworkReachabilityTest, OnlyAnUpDefaultRouteOffTheLoopbackCounts) {
    struct Case {
        const char* what;
        std::string ipv4;
        std::string ipv6;
        bool reachable;
    };
    // A zero destination with prefix length 00 is the default route; flags 00000003 include the
    // lowest bit, which marks a route as up.
    const std::string v6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000002 00000000 00000003     wlan0\n";
    // Also a zero destination, but on `lo` and with the up bit clear in 00200200, so it must not
    // count.
    const std::string v6Unreachable =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
    // Flags are hexadecimal here too: 0003 is up, 0002 is not. The local network's row is up but
    // has a destination other than zero.
    const Case cases[] = {
        {"a default route over Wi-Fi",
         std::string(kHeading) + "wlan0\t00000000\t0102A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n", "", true},
        {"only the local network",
         std::string(kHeading) + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "", false},
        {"a default route that is down",
         std::string(kHeading) + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
        {"the loopback", std::string(kHeading) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         false},
        {"IPv6 only", kHeading, v6Default, true},
        {"IPv6's unreachable placeholder", kHeading, v6Unreachable, false},
        {"no tables at all", "", "", false},
        {"garbage", "#!\nnot a table\n\t\t\n", "zz\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NetworkReachability::HasDefaultRoute(c.ipv4, c.ipv6), c.reachable) << c.what;
}
}  // namespace
