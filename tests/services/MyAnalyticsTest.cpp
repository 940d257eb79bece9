/*
 * Runs MyAnalytics in a stepped engine and compares the lines that the desktop service writes to
 * its file. The fixture provides the service and the standard parameters, and StartAnalytics then
 * adds the component and steps one frame. The service answers one frame later with an activation
 * line, and events logged before that are lost. Expected lines are built as whole strings with the
 * engine's own time, so key order and timestamps must match exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempEngine.h"
#include "game/base/CoroutineActions.h"
#include "platform/sdk/JsonLinesAnalyticsSdk.h"
#include "services/MyAnalytics.h"

namespace {
// The params text goes in as raw JSON, so callers pass it with its braces: name game_end, params
// {} and time 5 give {"event":"game_end","params":{},"t":5}.
std::string Event(const std::string& name, const std::string& params, std::int64_t t) {
    return "{\"event\":\"" + name + "\",\"params\":" + params + ",\"t\":" + std::to_string(t) + "}";
}
std::string Activation(std::int64_t t) { return "{\"activate\":true,\"t\":" + std::to_string(t) + "}"; }

// Matches the 2, 5, 1 that SetUp hands out. The numbers are in quotes because values are sent as
// text.
const char* kStandard = R"({"week":"2","level":"5","progression":"1"})";

// A real engine with the desktop analytics service writing to its data folder.
class MyAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.scene->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
        test.engine->Provide<AnalyticsSdk>(
            std::make_unique<JsonLinesAnalyticsSdk>(*test.engine, test.dataDir / JsonLinesAnalyticsSdk::kFileName));
        // Set through a static call before any MyAnalytics exists. Setting it for each test also
        // undoes the null source that one of the tests below installs.
        MyAnalytics::SetStandardParametersSource([] { return StandardParameters(2, 5, 1); });
    }

    // On return the service has been asked but has not answered yet. A test that needs its events
    // written must step at least one more frame.
    void StartAnalytics() {
        test.scene->CreateRoot("MyAnalytics")->AddComponent<MyAnalytics>();
        test.Frames(1);  // first frame: asks the service to start
    }
    std::vector<std::string> Lines() const { return test.FileLines(JsonLinesAnalyticsSdk::kFileName); }
    // Steps frames until the file grows; the time of that frame.
    std::int64_t FramesUntilALine(int limit = 400) {
        std::size_t before = Lines().size();
        // Gives up after limit frames without failing, so the caller still has to check that a
        // line has arrived.
        for (int i = 0; i < limit && Lines().size() == before; ++i) test.Frames(1);
        return test.Now();
    }

    TempEngine test;
};

TEST_F(MyAnalyticsTest, StartsTheServiceThenSendsGameStartThreeSecondsAfterItsFirstFrame) {
    StartAnalytics();
    std::int64_t firstFrame = test.Now();
    EXPECT_TRUE(Lines().empty());  // the service answers on a later frame
    test.Frames(1);
    std::int64_t activated = test.Now();
    ASSERT_EQ(Lines().size(), 1u);
    std::int64_t started = FramesUntilALine();
    // The wait can only end on a frame, so the event may come up to one frame late: between 3000
    // and 3017 milliseconds after the first frame.
    EXPECT_GE(started - firstFrame, 3000);
    EXPECT_LE(started - firstFrame, 3000 + 17);
    EXPECT_EQ(Lines(), (std::vector<std::string>{Activation(activated), Event("game_start", kStandard, started)}));
    EXPECT_EQ(MyAnalytics::Instance()->sceneObject().name(), "MyAnalytics");
}

TEST_F(MyAnalyticsTest, OwnParametersFollowTheStandardOnesWhichKeepTheirValues) {
    StartAnalytics();
    test.Frames(1);
    // Drops what was logged during the start, so that the Info lines compared at the end come from
    // these four events alone.
    test.lines.clear();
    // The level given here clashes with a standard key. The sent event keeps the standard 5, while
    // the log further down shows the 77 that was passed in.
    MyAnalytics::LogEvent("rv_complete", {{"placement_type", AnalyticsEnum{"week_reward"}}, {"level", 77}});
    MyAnalytics::LogEvent("RoomItemBuyed",
                          {{"Room", AnalyticsEnum{"Living"}}, {"Item", std::string("Sofa_2")}, {"AdsItem", true}});
    MyAnalytics::LogEvent("RoomItemBuyed",
                          {{"Room", AnalyticsEnum{"Bath"}}, {"Item", std::string("Tub_1")}, {"Price", 450}});
    MyAnalytics::LogEvent("rateus_4_done");
    std::int64_t t = test.Now();
    auto lines = Lines();
    // One activation line and four events. The comparison below skips the activation.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 1, lines.end()),
        (std::vector<std::string>{
            Event("rv_complete", R"({"week":"2","level":"5","progression":"1","placement_type":"week_reward"})", t),
            Event("RoomItemBuyed",
                  R"({"week":"2","level":"5","progression":"1","Room":"Living","Item":"Sofa_2","AdsItem":"True"})", t),
            Event("RoomItemBuyed",
                  R"({"week":"2","level":"5","progression":"1","Room":"Bath","Item":"Tub_1","Price":"450"})", t),
            Event("rateus_4_done", kStandard, t),
        }));
    // Only the parameters passed by the caller are logged, one line each. The standard ones do not
    // appear, and rateus_4_done, which has none of its own, adds no line.
    EXPECT_EQ(test.Lines(LogLevel::Info), (std::vector<std::string>{
                                              "key : placement_type, value : week_reward",
                                              "key : level, value : 77",
                                              "key : Room, value : Living",
                                              "key : Item, value : Sofa_2",
                                              "key : AdsItem, value : True",
                                              "key : Room, value : Bath",
                                              "key : Item, value : Tub_1",
                                              "key : Price, value : 450",
                                          }));
}

TEST_F(MyAnalyticsTest, EventsBeforeTheServiceIsReadyAreDroppedButTheirParametersAreLogged) {
    // No MyAnalytics exists at this point, so the static call has to cope without an instance.
    MyAnalytics::LogEvent("before_first_frame");
    StartAnalytics();
    MyAnalytics::LogEvent("rv_complete", {{"placement_type", AnalyticsEnum{"level_skip"}}});
    EXPECT_TRUE(test.LoggedAnywhere("key : placement_type, value : level_skip"));
    // The service becomes ready in this frame. The activation is then the only line, which shows
    // that the earlier events were not queued for later sending.
    test.Frames(1);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], Activation(test.Now()));
}

TEST_F(MyAnalyticsTest, EveryPauseSendsGameEndAndEveryResumeActivatesWhileGameStartComesOnce) {
    StartAnalytics();
    // Long enough for the three second wait to end, so the activation and game_start are already
    // the first two lines of the file.
    test.Frames(200);
    std::int64_t t = test.Now();
    // No frame passes between pause and resume, so game_end and the new activation carry the same
    // time.
    test.engine->Pause(true);
    test.engine->Pause(false);
    // Moves the clock on, so that the second pair gets a time of its own.
    test.Frames(1);
    std::int64_t t2 = test.Now();
    test.engine->Pause(true);
    test.engine->Pause(false);
    // As long as the first stretch: if a resume started the three second wait again, a second
    // game_start would show up here.
    test.Frames(200);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{Event("game_end", kStandard, t), Activation(t),
                                        Event("game_end", kStandard, t2), Activation(t2)}));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("game_start") != std::string::npos; }),
              1);
}

TEST_F(MyAnalyticsTest, WithoutAStandardSourceEventsCarryOnlyTheirOwnParameters) {
    // A null source is allowed and leaves the standard parameters out, so an event without its own
    // is sent with an empty object.
    MyAnalytics::SetStandardParametersSource(nullptr);
    StartAnalytics();
    test.Frames(1);
    MyAnalytics::LogEvent(GPGevent::game_end);
    MyAnalytics::LogEvent("rv_complete", {{"placement_type", AnalyticsEnum{"gift"}}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], Event("game_end", "{}", test.Now()));
    EXPECT_EQ(lines[2], Event("rv_complete", R"({"placement_type":"gift"})", test.Now()));
}

// Uses a bare engine with no analytics service provided. The 300 frames go past the moment
// game_start would be due, and the pause covers game_end. Neither may log an error or create the
// file.
TEST(MyAnalyticsWithoutService, EventsAreDroppedQuietly) {
    TempEngine test;
    test.scene->CreateRoot("MyAnalytics")->AddComponent<MyAnalytics>();
    test.Frames(300);
    test.engine->Pause(true);
    MyAnalytics::LogEvent("level_achieved");
    EXPECT_TRUE(test.Lines(LogLevel::Error).empty());
    EXPECT_FALSE(std::filesystem::exists(test.dataDir / JsonLinesAnalyticsSdk::kFileName));
}
}  // namespace
