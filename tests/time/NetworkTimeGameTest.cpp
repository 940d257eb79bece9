#include <gtest/gtest.h>

#include "support/OnlineGame.h"
#include "support/ScratchDir.h"

namespace {
std::string NetTime(OnlineGame& game) {
    auto value = game.State()["netTime"];
    return value.is_string() ? value.get<std::string>() : "";
}

// The game started against a loopback time host, played as a tester would.
TEST(NetworkTimeGameTest, TheNetworkTimeFollowsTheDateHeaderAndStandsStillDuringARewardedVideo) {
    ServicesServer services;
    ScratchDir data;
    OnlineGame game(data.path(), {{}, services.TimeUrl(), {}, {"ads mode manual"}});
    EXPECT_EQ(NetTime(game), "");
    ASSERT_TRUE(game.WaitUntil([&] { return !NetTime(game).empty(); }));
    EXPECT_EQ(NetTime(game).substr(0, 19), "2026-01-01 10:00:00");
    game.Wait(2.0);
    EXPECT_EQ(NetTime(game).substr(0, 19), "2026-01-01 10:00:02");

    game.Run("ads loaded");
    game.Run("ads request");
    game.Run("expect state clockSpeed 0");
    std::string during = NetTime(game);
    game.Wait(4.0);
    EXPECT_EQ(NetTime(game), during);
    game.Run("ads close");
    game.Wait(1.0);
    EXPECT_EQ(NetTime(game).substr(0, 19), "2026-01-01 10:00:03");

    // Back from the background: fetched again, and the host's clock has moved on.
    services.date = "Thu, 01 Jan 2026 11:30:00 GMT";
    game.Run("app pause");
    game.Run("app resume");
    ASSERT_TRUE(game.WaitUntil([&] { return NetTime(game).starts_with("2026-01-01 11:30"); }));
    EXPECT_EQ(services.timeRequests, 2);
}

TEST(NetworkTimeGameTest, TheNetworkComingBackFetchesTheTimeOncePerReturn) {
    ServicesServer services;
    ScratchDir data;
    OnlineGame game(data.path(), {{}, services.TimeUrl(), {}, {"net off"}});
    ASSERT_TRUE(game.WaitUntil([&] { return services.timeRequests == 1; }));
    game.Wait(2.0);
    EXPECT_EQ(game.State()["online"], false);
    EXPECT_EQ(services.timeRequests, 1);
    // Lost and regained three times: three more fetches, each at the first connected frame.
    for (int outage = 1; outage <= 3; ++outage) {
        game.Run("net on");
        game.Run("frames 1");
        ASSERT_TRUE(game.WaitUntil([&] { return services.timeRequests == 1 + outage; }));
        game.Wait(1.0);
        game.Run("net off");
        game.Wait(1.0);
    }
    EXPECT_EQ(services.timeRequests, 4);
}
}  // namespace
