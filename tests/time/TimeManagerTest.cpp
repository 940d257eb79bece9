/*
 * Drives a TimeManager inside a test engine against a local HTTP server whose routes each answer
 * with one kind of Date header or failure. The fixture first provides NetworkSettings, Start then
 * sets the host and adds the component, and Settle steps frames until no fetch is running. Tests
 * then check the network time, the stored moments and the log lines, mostly against 10:00 on
 * 2026-01-01. The log is cumulative within a test, so line counts depend on the order of the
 * steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/HttpDate.h"
#include "services/NetworkSettings.h"
#include "support/LoopbackServer.h"
#include "support/TestEngine.h"
#include "time/TimeManager.h"

namespace {
constexpr std::int64_t kTen = 1767261600000;  // 2026-01-01 10:00:00 UTC
constexpr std::int64_t kHour = 3600000;

// Answers of a time host, one route per fault.
LoopbackServer TimeHost() {
    // LoopbackServer cannot be copied or moved and its thread holds its address, so it is returned
    // as a temporary that is built directly in the host member.
    return LoopbackServer([](httplib::Server& routes, LoopbackServer&) {
        auto dated = [](const char* date, int status = 200) {
            return [date, status](const httplib::Request&, httplib::Response& answer) {
                answer.status = status;
                answer.set_header("Date", date);
                answer.set_content("<html></html>", "text/html");
            };
        };
        routes.Get("/ten", dated("Thu, 01 Jan 2026 10:00:00 GMT"));
        routes.Get("/noon-error", dated("Thu, 01 Jan 2026 12:00:00 GMT", 500));
        routes.Get("/empty", dated(""));
        routes.Get("/malformed", dated("Thursday, 01-Jan-26 11:00:00 GMT"));
        routes.Get("/missing",
                   [](const httplib::Request&, httplib::Response& answer) { answer.set_content("x", "text/plain"); });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_header("Date", "Thu, 01 Jan 2026 13:00:00 GMT");
            answer.set_content(std::string(2u << 20, 'x'), "text/plain");  // far over any body cap
        });
        routes.Get("/reset", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_header("Date", "Thu, 01 Jan 2026 14:00:00 GMT");
            // Announces 1000 bytes but sends 14, so the client has a Date header and an unfinished
            // body.
            answer.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("only the start", 14);
                return false;  // the connection drops mid-body
            });
        });
    });
}

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<NetworkSettings>();
        // The engine takes ownership; this raw pointer stays so that tests can change the host
        // later.
        settings = owned.get();
        test.engine->Provide(std::move(owned));
    }
    TimeManager& Start(const std::string& timeHost = "") {
        // Set before the component is added: it does its start-up work inside AddComponent, as
        // tests read the results without stepping a frame.
        settings->timeHost = timeHost;
        time = test.scene->CreateRoot("TimeManager")->AddComponent<TimeManager>();
        return *time;
    }
    // One fetch of the given host, with the clock stopped so the time does not move meanwhile.
    void Fetch(const std::string& url) {
        settings->timeHost = url;
        time->ManualGetNetTime();
        Settle();
    }
    // Answers arrive in real time but are taken in by frames, so each round steps one and sleeps 1
    // ms, up to 5000 rounds. With the clock at speed 0 those frames add nothing to the network
    // time, which lets tests compare with exact values such as kTen. A failed ASSERT ends only
    // this helper, not the calling test.
    void Settle() {
        float speed = test.engine->clock().clockSpeed;
        test.engine->clock().clockSpeed = 0.0f;
        for (int i = 0; i < 5000 && time->runningFetches() > 0; ++i) {
            test.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        test.engine->clock().clockSpeed = speed;
        ASSERT_EQ(time->runningFetches(), 0u);
    }
    std::optional<std::int64_t> Net() const { return time->ToDTONetTimeAsUnixTime(); }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count(test.lines.begin(), test.lines.end(), text));
    }

    TestEngine test;
    NetworkSettings* settings = nullptr;
    TimeManager* time = nullptr;
    // Declared last, so it is destroyed first and its threads are joined while the engine still
    // exists.
    LoopbackServer host = TimeHost();
};

TEST_F(TimeManagerTest, AFirstStartWithoutNetworkMarksTheLaunchAndStoresAnEmptyCloseTime) {
    Start();
    PreferenceStore& store = test.engine->preferences();
    EXPECT_EQ(store.GetString("FirstLaunch"), "no");
    EXPECT_TRUE(store.HasKey("CloseTime"));
    EXPECT_EQ(store.GetString("CloseTime", "x"), "");
    EXPECT_FALSE(time->netTime.has_value());
    EXPECT_EQ(Count("NETWORK ERROR"), 1);
    EXPECT_EQ(time->DTOLoad("CloseTime"), test.engine->device().UnixMillis());
    EXPECT_EQ(time->OfflineDateTime(), "2026-01-01 00:00:00");
    EXPECT_FALSE(time->ToStrCurrentTime().has_value());
    EXPECT_FALSE(time->IsNetTimeMoreThanSavedValue("CloseTime"));
}

TEST_F(TimeManagerTest, TheDateHeaderSetsTheTimeAndOnlyANetworkErrorTakesItAway) {
    Start(host.Url("/ten"));
    Settle();
    EXPECT_EQ(Net(), kTen);
    EXPECT_EQ(Count("Global UTC time: 2026-01-01 10:00:00 +00:00"), 1);

    struct Step {
        const char* route;
        std::optional<std::int64_t> after;
        int loggedTimes;  // "Global UTC time: ..." lines so far
    };
    // Each row starts from the state the one before left. The first fetch in Start has logged
    // once, so /empty makes 2 lines, /noon-error 3 and /huge 4; /reset clears the time without
    // such a line, and /ten restores it with the fifth.
    const Step steps[] = {
        {"/empty", kTen, 2},                   // kept, and logged again
        {"/missing", kTen, 2},                 // kept, nothing logged
        {"/malformed", kTen, 2},               // kept, nothing logged
        {"/noon-error", kTen + 2 * kHour, 3},  // an error status still carries the date
        {"/huge", kTen + 3 * kHour, 4},        // the body is not kept, so its size does not matter
        {"/reset", std::nullopt, 4},           // the answer broke off: a network error
        {"/ten", kTen, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.route);
        Fetch(host.Url(step.route));
        EXPECT_EQ(Net(), step.after);
        int logged = 0;
        for (const auto& line : test.lines) logged += line.starts_with("Global UTC time: ") ? 1 : 0;
        EXPECT_EQ(logged, step.loggedTimes);
    }
    EXPECT_EQ(Count("NETWORK ERROR"), 1);
    Fetch("http://127.0.0.1:1/");
    EXPECT_FALSE(time->netTime.has_value());
    EXPECT_EQ(Count("NETWORK ERROR"), 2);
}

TEST_F(TimeManagerTest, TheTimeAdvancesWithTheGameClockAndStandsStillWhenItStops) {
    Start(host.Url("/ten"));
    Settle();
    test.Frames(60);
    // 60 frames of 1/60 s make 1000 ms; the 2 ms of slack absorb rounding of the summed steps.
    EXPECT_NEAR(static_cast<double>(*Net() - kTen), 1000.0, 2.0);
    test.engine->clock().clockSpeed = 0.0f;
    std::int64_t before = *Net();
    test.Frames(300);
    EXPECT_EQ(Net(), before);
    test.engine->clock().clockSpeed = 1.0f;
    test.Frames(30);
    EXPECT_NEAR(static_cast<double>(*Net() - before), 500.0, 2.0);
}

TEST_F(TimeManagerTest, ComingBackToTheForegroundFetchesAgain) {
    Start(host.Url("/ten"));
    Settle();
    test.engine->Pause(true);
    EXPECT_EQ(time->runningFetches(), 0u);
    test.engine->Pause(false);
    // The fetch starts within Pause(false) itself, before a frame is stepped.
    EXPECT_EQ(time->runningFetches(), 1u);
    Settle();
}

TEST_F(TimeManagerTest, StoredMomentsCompareWithTheNetworkTime) {
    Start(host.Url("/ten"));
    Settle();
    PreferenceStore& store = test.engine->preferences();
    time->SaveWithCurrentTime("now");
    EXPECT_EQ(store.GetString("now"), std::to_string(kTen));
    EXPECT_TRUE(time->IsNetTimeMoreThanSavedValue("now"));  // exactly equal counts
    time->SaveWithSpecifiedValue("later", kTen + 1);
    EXPECT_FALSE(time->IsNetTimeMoreThanSavedValue("later"));

    struct Case {
        const char* what;
        std::int64_t stored;
        bool isCurrentMore;
        std::int64_t difference;
    };
    // Whole days and milliseconds drop out: 25 h 10 min leaves 1 h 10 min (4200000), and 1 d 2 h 3
    // min 4.5 s leaves 7384000. isCurrentMore picks the direction: true gives now minus stored,
    // false stored minus now, so a past moment turns negative.
    const Case cases[] = {
        {"25 h 10 min ago", kTen - 25 * kHour - 10 * 60000, true, kHour + 10 * 60000},
        {"1 d 2 h 3 min 4.5 s ago", kTen - (26 * kHour + 3 * 60000 + 4500), true, 2 * kHour + 3 * 60000 + 4000},
        {"negative keeps its sign", kTen - 25 * kHour - 10 * 60000, false, -(kHour + 10 * 60000)},
        {"in the future", kTen + 90 * 60000, false, 90 * 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        time->SaveWithSpecifiedValue("moment", c.stored);
        EXPECT_EQ(time->GetTimeDifference("moment", c.isCurrentMore), c.difference);
    }
    // SaveWithNetTime adds the offset to the network time, giving 11:00; AddToExist shifts the
    // stored value itself, back to 10:00.
    time->SaveWithNetTime("inAnHour", kHour);
    EXPECT_EQ(time->DTOLoad("inAnHour"), kTen + kHour);
    time->AddToExist("inAnHour", -kHour);
    EXPECT_EQ(time->StrLoad("inAnHour"), std::to_string(kTen));
}

TEST_F(TimeManagerTest, TheOfflineBonusMomentAndItsRollback) {
    Start();
    PreferenceStore& store = test.engine->preferences();
    // Start has stored this key; without it the rollback counts from the device clock, 300000 ms
    // back.
    store.DeleteKey("CloseTime");
    TimeManager::Offline::Hack_Rollback5Min();
    EXPECT_EQ(store.GetString("CloseTime"), std::to_string(test.engine->device().UnixMillis() - 5 * 60000));
    store.SetString("CloseTime", "soon");
    // Text that is not a number is logged and the device clock is used instead.
    EXPECT_EQ(TimeManager::Offline::LoadOfflineBonus(), test.engine->device().UnixMillis());
    EXPECT_TRUE(test.Logged("is not a number of milliseconds"));
    TimeManager::Offline::SaveQuitTimeForOfflineBonus();  // no network time: nothing known is stored
    EXPECT_EQ(store.GetString("CloseTime", "x"), "");
    EXPECT_FALSE(time->GetTimeDifference("CloseTime", true).has_value());
}

TEST_F(TimeManagerTest, ASecondTimeKeeperIsDestroyedWithTheLogLine) {
    Start();
    SceneObject* second = test.scene->CreateRoot("SecondTime");
    second->AddComponent<TimeManager>();
    test.Frames(1);
    // The message names the scene object that held the second component, and the first stays the
    // instance.
    EXPECT_TRUE(test.Logged("Destroying SecondTime, caused by one singleton instance"));
    EXPECT_EQ(TimeManager::Instance(), time);
}
}  // namespace
