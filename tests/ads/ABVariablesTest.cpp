/*
 * Checks how remote A/B values reach the game: first ABVariables alone, fed from a JSON file
 * through HouseRemoteVariables, then the whole start-up, where the ad SDK reads a file or a
 * loopback HTTP answer and MyAdsSDK holds the result. A bad source leaves the defaults, while a
 * malformed or out-of-range text leaves the value already held. Refusals are checked by their log
 * line as well, since an unchanged number alone would not tell a refusal from a value that never
 * came. Delivery happens on a later frame, so the start-up tests run frames before they look.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/MyAdsSDK.h"
#include "ads/ads_types.h"
#include "platform/sdk/HouseRemoteVariables.h"
#include "support/LoopbackServer.h"
#include "support/ScratchDir.h"
#include "AdsFixture.h"

namespace {
using Values = std::map<std::string, int>;

// Goes through ForEach, so one comparison covers every variable it reports; one added there
// without an entry in kDefaults makes the maps unequal.
Values AllOf(const ABVariables& ab) {
    Values values;
    ab.ForEach([&](const char* name, std::int32_t value) { values[name] = value; });
    return values;
}

const Values kDefaults = {
    {"ad_inter", 1},           {"ad_banner", 1},          {"ad_reward", 1},
    {"interstitial_timer", 15}, {"min_level_interstitial", 1}, {"rv_inter_delay", 0},
    {"ad_reward_frequency", 60}, {"reward_amount", 100},   {"reward_ads_multiplier", 3},
    {"progression", 1},        {"native_ios_rateus", 0},  {"rateus_show_week", 3},
};

// A file read by the real variable service, the way the ad SDK reads it.
class ABVariablesTest : public ::testing::Test {
protected:
    // The service is new on each call while ab lives through the whole test, so a second Read
    // shows what becomes of the values taken by the first. A failed ASSERT returns from Read
    // alone, before GetVariables: the calling test then goes on with ab unchanged.
    void Read(const std::string& json) {
        HouseRemoteVariables service({dir.Write("ab.json", json).string()});
        bool updated = false;
        service.variablesUpdated.AddListener([&] { updated = true; });
        service.LoadVariables();
        service.Poll();
        ASSERT_TRUE(updated);
        ab.GetVariables(service);
    }

    TestEngine test;  // for the log
    ScratchDir dir;
    ABVariables ab;
};

TEST_F(ABVariablesTest, DefaultsHoldUntilRemoteValuesArrive) {
    EXPECT_EQ(AllOf(ab), kDefaults);
    EXPECT_EQ(AllOf(MyAdsSDK::ABValues()), kDefaults) << "no ads object loaded";
}

TEST_F(ABVariablesTest, EveryRemoteKeyIsReadAndTheFixedOnesNeverAre) {
    // Both start away from their defaults, so the 1 and 15 expected below prove that GetVariables
    // sets them back and does not merely leave them alone; the 0 and 99 in the JSON would show if
    // their remote keys were read.
    ab.progression = 0;
    ab.interstitial_timer = 40;
    Read(R"({"ad_inter": "0", "ad_banner": "0", "ad_reward": "0", "native_ios_rateus": "1",
             "rateus_show_week": "5", "rv_inter_delay": "30", "ad_reward_frequency": "90",
             "reward_amount": "250", "reward_ads_multiplier": "4",
             "progression": "0", "interstitial_timer": "99", "min_level_interstitial": "7"})");
    EXPECT_EQ(AllOf(ab), (Values{
                             {"ad_inter", 0},           {"ad_banner", 0},          {"ad_reward", 0},
                             {"interstitial_timer", 15}, {"min_level_interstitial", 1}, {"rv_inter_delay", 30},
                             {"ad_reward_frequency", 90}, {"reward_amount", 250},   {"reward_ads_multiplier", 4},
                             {"progression", 1},        {"native_ios_rateus", 1},  {"rateus_show_week", 5},
                         }));
}

TEST_F(ABVariablesTest, AValueThatIsNotADecimalIntegerKeepsTheCurrentOne) {
    // 250 and not the default 100, so that a kept value can be told from a fall back to the
    // default.
    Read(R"({"reward_amount": "250"})");
    // Among them are trailing letters, a leading blank, an empty text, a plus sign and a hex
    // prefix. The last two are well-formed integers one step past either end of the 32-bit range.
    const char* notIntegers[] = {"lots", "12abc", " 5", "", "1.5", "+3", "0x10", "2147483648", "-2147483649"};
    for (const char* text : notIntegers) {
        SCOPED_TRACE(text);
        // Without this the line logged for the previous text would satisfy the check for the next
        // one.
        test.lines.clear();
        Read(std::string(R"({"reward_amount": ")") + text + "\"}");
        EXPECT_EQ(ab.reward_amount, 250);
        EXPECT_TRUE(test.Logged("A/B variable reward_amount")) << "the refusal is logged";
    }
    Read(R"({"reward_amount": "-0"})");
    EXPECT_EQ(ab.reward_amount, 0) << "a decimal integer in range is taken";
}

// A remote reward times its multiplier once overflowed into a negative saved
// money; values outside their sane range are refused like malformed ones.
TEST_F(ABVariablesTest, AValueOutsideItsSaneRangeKeepsTheCurrentOne) {
    // The pointer to member lets one loop check a different variable in each row. kept is that
    // variable's default, because ab is reset before each row.
    struct Case {
        const char* key;
        const char* text;
        std::int32_t ABVariables::*field;
        std::int32_t kept;
    };
    // 1000001 is one past the largest reward_amount, which the Read after the loop takes.
    const Case cases[] = {
        {"reward_amount", "-2147483648", &ABVariables::reward_amount, 100},
        {"reward_amount", "-1", &ABVariables::reward_amount, 100},
        {"reward_amount", "1000001", &ABVariables::reward_amount, 100},
        {"reward_ads_multiplier", "2147483647", &ABVariables::reward_ads_multiplier, 3},
        {"reward_ads_multiplier", "0", &ABVariables::reward_ads_multiplier, 3},
        {"reward_ads_multiplier", "-4", &ABVariables::reward_ads_multiplier, 3},
        {"ad_reward", "2", &ABVariables::ad_reward, 1},
        {"rateus_show_week", "-1", &ABVariables::rateus_show_week, 3},
        {"ad_reward_frequency", "86401", &ABVariables::ad_reward_frequency, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        ab = ABVariables{};
        test.lines.clear();
        Read(std::string(R"({")") + c.key + R"(": ")" + c.text + R"("})");
        EXPECT_EQ(ab.*c.field, c.kept);
        EXPECT_TRUE(test.Logged(std::string("A/B variable ") + c.key + ": \"" + c.text + "\" is outside"));
    }
    // The two largest values multiply to 1000000 * 100 = 100000000, well below the 32-bit limit of
    // 2147483647.
    Read(R"({"reward_amount": "1000000", "reward_ads_multiplier": "100"})");
    EXPECT_EQ(ab.reward_amount, ABVariables::kMaxRewardAmount) << "the edges are in range";
    EXPECT_EQ(ab.reward_ads_multiplier, ABVariables::kMaxRewardMultiplier);
}

TEST_F(ABVariablesTest, AKeyTheServiceLacksOrDoesNotHoldAsTextFallsBack) {
    Read(R"({"reward_amount": "250", "rateus_show_week": "6"})");
    test.lines.clear();
    // reward_amount is now missing, and the other two are a number and an array instead of texts.
    // reward_amount and rateus_show_week go back to the defaults 100 and 3, not to the 250 and 6
    // just read; a malformed text, by contrast, keeps the current value.
    Read(R"({"rateus_show_week": 6, "reward_ads_multiplier": ["5"]})");
    EXPECT_EQ(ab.reward_amount, 100);
    EXPECT_EQ(ab.rateus_show_week, 3);
    EXPECT_EQ(ab.reward_ads_multiplier, 3);
    EXPECT_TRUE(test.Logged("not strings are ignored: \"rateus_show_week\""));
}

// Remote values through the whole start-up: the SDK, its variable service and MyAdsSDK.
AdsFixture& WaitForRemoteValues(AdsFixture& ads) {
    // The wait ends on either outcome, values set or the logged line that the defaults stay, and
    // the deadline stops it when neither comes. It is measured in wall time because a loopback
    // answer takes real time, which the short sleep between frames allows for.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ads.myAds->isVariablesSet && !ads.test.Logged("; the defaults stay") &&
           std::chrono::steady_clock::now() < deadline) {
        ads.test.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reached after a missed deadline too, so the caller's own checks report that failure.
    ads.test.Frames(2);
    return ads;
}

HouseAdsSdk::Options From(const std::string& source, long timeoutMillis = 10000) {
    HouseAdsSdk::Options options = AdsFixture::Manual();
    options.remote.source = source;
    options.remote.timeoutMillis = timeoutMillis;
    options.remote.allowPlainHttp = true;  // the loopback servers speak plain http
    return options;
}

TEST(RemoteConfigTest, FileValuesArriveOnALaterFrameAndReachTheGame) {
    ScratchDir dir;
    AdsFixture ads(From(dir.Write("remote.json", R"({"reward_amount": "250", "rateus_show_week": "1"})").string()));
    // The fixture's constructor has already run one frame, and the values are still not there; the
    // next frame brings them.
    EXPECT_FALSE(ads.myAds->isVariablesSet);
    EXPECT_EQ(MyAdsSDK::ABValues().reward_amount, 100);
    ads.test.Frames(1);
    EXPECT_TRUE(ads.myAds->isVariablesSet);
    EXPECT_EQ(MyAdsSDK::ABValues().reward_amount, 250);
    EXPECT_EQ(MyAdsSDK::ABValues().rateus_show_week, 1);
}

TEST(RemoteConfigTest, ARemoteAdRewardOfZeroDropsEveryRequest) {
    ScratchDir dir;
    AdsFixture ads(From(dir.Write("remote.json", R"({"ad_reward": "0"})").string()));
    ads.test.Frames(1);
    ASSERT_EQ(ads.myAds->aBVariables.ad_reward, 0);
    ads.Loaded();  // the start-up saw the default 1 and loaded a video
    bool rewarded = false;
    AdsManager::ShowRewardAds([&] { rewarded = true; });
    EXPECT_FALSE(ads.sdk->isShowing());
    EXPECT_EQ(ads.clockSpeed(), 1.0f);
    EXPECT_FALSE(ads.myAds->callbackOnRewarded) << "the callback is dropped, not stored";
    // The loaded video was not used up by the dropped request.
    EXPECT_TRUE(AdsManager::IsRewardAdsReady());
    ads.Seconds(10);
    EXPECT_FALSE(rewarded);
}

TEST(RemoteConfigTest, AMissingFileKeepsTheDefaults) {
    ScratchDir dir;
    AdsFixture ads(From((dir.path() / "absent.json").string()));
    WaitForRemoteValues(ads);
    EXPECT_FALSE(ads.myAds->isVariablesSet);
    EXPECT_TRUE(ads.test.Logged("there is no such file"));
    EXPECT_EQ(AllOf(MyAdsSDK::ABValues()), kDefaults);
}

TEST(RemoteConfigTest, AnHttpAnswerIsReadOnlyWhenItIsAnObjectOfTextsInAnOkAnswer) {
    // A parser that recursed once per bracket could run out of stack at 200000 levels, so this
    // depth has to be refused.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // 2u << 20 is 2097152 bytes of padding, twice the limit of 1048576 named in the log line. The
    // reward_amount in front is valid and would show as 250 if the body were read all the same.
    const std::string huge = R"({"reward_amount": "250", "pad": ")" + std::string(2u << 20, 'x') + "\"}";
    struct Case {
        const char* path;
        int status;
        std::string body;
        bool delivered;   // the variables-updated event came
        int rewardAmount;
        const char* logged;
    };
    // In /not-integer and /not-text the object itself is accepted and only its value refused, so
    // the event comes while reward_amount stays 100.
    const Case cases[] = {
        {"/good", 200, R"({"reward_amount": "250"})", true, 250, nullptr},
        {"/server-error", 500, R"({"reward_amount": "250"})", false, 100, "HTTP status 500"},
        {"/not-json", 200, "<html>hello</html>", false, 100, "the answer is not JSON"},
        {"/array", 200, R"(["reward_amount", "250"])", false, 100, "not a JSON object"},
        {"/deep", 200, deep, false, 100, "not a JSON object"},
        {"/huge", 200, huge, false, 100, "larger than 1048576 bytes"},
        {"/not-integer", 200, R"({"reward_amount": "250 coins"})", true, 100, "is not a decimal integer"},
        {"/not-text", 200, R"({"reward_amount": 250})", true, 100, "not strings are ignored"},
        {"/slow", 200, "", false, 100, "no answer within 300 ms"},
    };
    // The routes keep references to the rows, so cases must outlive the server; being declared
    // first, it is destroyed after it.
    LoopbackServer server([&cases](httplib::Server& routes, LoopbackServer& self) {
        for (const Case& c : cases)
            routes.Get(c.path, [&c, &self](const httplib::Request& request, httplib::Response& answer) {
                if (request.path == "/slow") self.Hold();
                answer.status = c.status;
                answer.set_content(c.body, "application/json");
            });
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Only /slow gets the short limit of 300 ms. The other rows have 10000, so that a busy
        // machine does not turn them into timeouts.
        AdsFixture ads(From(server.Url(c.path), std::string(c.path) == "/slow" ? 300 : 10000));
        WaitForRemoteValues(ads);
        EXPECT_EQ(ads.myAds->isVariablesSet, c.delivered);
        EXPECT_EQ(MyAdsSDK::ABValues().reward_amount, c.rewardAmount);
        EXPECT_EQ(MyAdsSDK::ABValues().progression, 1);
        if (c.logged) {
            EXPECT_TRUE(ads.test.Logged(c.logged));
        }
    }
}

// Plain http could be read or changed on the way; only a setting (loopback
// tests) lets it through.
TEST(RemoteConfigTest, PlainHttpIsRefusedUnlessASettingAllowsIt) {
    // Counted at the server, because the log line alone would not prove that the refusal came
    // before a request went out.
    int requests = 0;
    LoopbackServer server([&requests](httplib::Server& routes, LoopbackServer&) {
        routes.Get("/ab", [&requests](const httplib::Request&, httplib::Response& answer) {
            ++requests;
            answer.set_content(R"({"reward_amount": "250"})", "application/json");
        });
    });
    HouseAdsSdk::Options options = From(server.Url("/ab"));
    // From switches plain http on for the other tests; it has to be off again before the fixture
    // is built, since its constructor starts the SDK.
    options.remote.allowPlainHttp = false;
    AdsFixture refused(options);
    WaitForRemoteValues(refused);
    EXPECT_FALSE(refused.myAds->isVariablesSet);
    EXPECT_TRUE(refused.test.Logged("plain http is not allowed"));
    EXPECT_EQ(requests, 0) << "nothing was sent";
    EXPECT_EQ(MyAdsSDK::ABValues().reward_amount, 100);
}

// A FIFO at the source once blocked the main thread for good.
TEST(RemoteConfigTest, ASourceThatIsNotARegularFileIsRefusedWithoutBlocking) {
    ScratchDir dir;
    const std::filesystem::path fifo = dir.path() / "remote.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO without a writer, which an ordinary open for reading would wait on; a directory; and
    // a device whose data never ends.
    for (const std::string& source : {fifo.string(), dir.path().string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(source);
        AdsFixture ads(From(source));
        WaitForRemoteValues(ads);
        EXPECT_FALSE(ads.myAds->isVariablesSet);
        EXPECT_TRUE(ads.test.Logged("not a regular file"));
    }
}
}  // namespace
