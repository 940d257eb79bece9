#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/base/AliveToken.h"

namespace {

TEST(AliveToken, AGuardedCallbackRunsOnlyWhileItsOwnerLives) {
    int runs = 0;
    std::function<void()> callback;
    {
        auto owner = std::make_unique<AliveToken>();
        callback = owner->Guard([&runs] { ++runs; });
        callback();
        EXPECT_EQ(runs, 1);
    }
    callback();  // a reward that arrives after its panel was destroyed
    EXPECT_EQ(runs, 1);
}

}  // namespace
