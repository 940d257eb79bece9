/*
 * Checks an analytics SDK that appends one JSON object per line to a file, by stepping a temporary
 * engine and reading the lines back. Init has to be called and a frame has to pass before events
 * are kept. Lines carry the engine's device time, which the tests compare with the same clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "../services/TempEngine.h"
#include "platform/sdk/JsonLinesAnalyticsSdk.h"

namespace {
class JsonLinesAnalyticsSdkTest : public ::testing::Test {
protected:
    std::vector<std::string> Lines() const { return test.FileLines(JsonLinesAnalyticsSdk::kFileName); }

    // Must stay above `sdk`, whose initialiser uses its engine and folder; members are built in
    // this order.
    TempEngine test;
    JsonLinesAnalyticsSdk sdk{*test.engine, test.dataDir / JsonLinesAnalyticsSdk::kFileName};
};

TEST_F(JsonLinesAnalyticsSdkTest, InitialisationAnswersOnTheNextFrameOnce) {
    int answers = 0;
    sdk.Init([&] { ++answers; });
    sdk.Init([&] { ++answers; });
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(answers, 0);
    // Both callers are answered by the same frame, and later frames do not answer them again.
    test.Frames(1);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(answers, 2);
    test.Frames(3);
    EXPECT_EQ(answers, 2);
}

TEST_F(JsonLinesAnalyticsSdkTest, WritesEventsInTheGivenKeyOrderWithTheDeviceTime) {
    sdk.LogAppEvent("early", std::nullopt, {});  // not initialised: dropped
    sdk.ActivateApp();
    sdk.Init(nullptr);
    test.Frames(2);
    sdk.ActivateApp();
    sdk.LogAppEvent("rv_complete", std::nullopt, {{"week", "1"}, {"level", "4"}, {"placement_type", "week_reward"}});
    // "z" before "a" shows that keys keep the given order instead of being sorted.
    sdk.LogAppEvent("sum", 2.5, {{"z", "\"quoted\""}, {"a", "Überall"}});
    std::string t = std::to_string(test.Now());
    EXPECT_EQ(test.Now(), TempEngine::kClockStart + 33);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "{\"activate\":true,\"t\":" + t + "}",
                  "{\"event\":\"rv_complete\",\"params\":{\"week\":\"1\",\"level\":\"4\",\"placement_type\":"
                  "\"week_reward\"},\"t\":" +
                      t + "}",
                  "{\"event\":\"sum\",\"valueToSum\":2.5,\"params\":{\"z\":\"\\\"quoted\\\"\",\"a\":\"Überall\"},"
                  "\"t\":" +
                      t + "}",
              }));
}

TEST_F(JsonLinesAnalyticsSdkTest, TextThatIsNoUtf8IsWrittenWithoutAFault) {
    sdk.Init(nullptr);
    test.Frames(1);
    // A lone 0xE9 byte is not valid UTF-8. It is written as U+FFFD, the bytes EF BF BD, instead of
    // making the writer throw.
    sdk.LogAppEvent("bad", std::nullopt, {{"text", std::string("caf\xe9")}});
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find("caf\xef\xbf\xbd"), std::string::npos);
}

TEST(JsonLinesAnalyticsSdkFile, AnUnwritableFileIsLoggedOnce) {
    TempEngine test;
    // The parent folder does not exist, so the file cannot be opened. Two writes follow, but only
    // one error is logged.
    JsonLinesAnalyticsSdk sdk(*test.engine, test.dataDir / "missing-folder" / "analytics.jsonl");
    sdk.Init(nullptr);
    test.Frames(1);
    sdk.ActivateApp();
    sdk.LogAppEvent("a", std::nullopt, {});
    EXPECT_EQ(test.Lines(LogLevel::Error).size(), 1u);
}
}  // namespace
