/*
 * Checks how MyAttribution starts its service from the settings file, tracks events and forgets a
 * player who declines. The first fixture uses the engine's default options and compares the lines
 * in the service's file. The second writes settings of its own to try faulty tokens. The forgotten
 * mark lives in that same file, so a service built later on it still knows the player declined.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempEngine.h"
#include "platform/sdk/JsonLinesAttributionSdk.h"
#include "services/MyAttribution.h"

namespace {
std::string Tracked(const std::string& id, std::int64_t t) {
    return "{\"event\":\"" + id + "\",\"t\":" + std::to_string(t) + "}";
}

class MyAttributionTest : public ::testing::Test {
protected:
    explicit MyAttributionTest(TempEngine::Options options = {}) : test(std::move(options)) {
        auto service =
            std::make_unique<JsonLinesAttributionSdk>(*test.engine, test.dataDir / JsonLinesAttributionSdk::kFileName);
        // Taken before the move below hands ownership to the engine. The raw pointer is only for
        // looking at the service and must not be used once the engine has let go of it.
        sdk = service.get();
        test.engine->Provide<AttributionSdk>(std::move(service));
    }
    // The frame is part of the start: adding the component alone leaves the service unstarted, as
    // the first test shows.
    void StartAttribution() {
        test.scene->CreateRoot("MyAttribution")->AddComponent<MyAttribution>();
        test.Frames(1);
    }
    std::vector<std::string> Lines() const { return test.FileLines(JsonLinesAttributionSdk::kFileName); }

    TempEngine test;
    JsonLinesAttributionSdk* sdk = nullptr;
};

TEST_F(MyAttributionTest, StartsWithTheTokenOfTheSettingsFileAtItsFirstFrame) {
    test.scene->CreateRoot("MyAttribution")->AddComponent<MyAttribution>();
    EXPECT_FALSE(sdk->IsStarted());
    test.Frames(1);
    ASSERT_TRUE(sdk->config().has_value());
    const AttributionConfig& config = *sdk->config();
    EXPECT_EQ(config.appToken, "q7wd2mkp9bzh");
    EXPECT_EQ(config.environment, AttributionEnvironment::Production);
    EXPECT_TRUE(config.allowSuppressLogLevel);
    EXPECT_EQ(config.logLevel, AttributionLogLevel::Info);
    EXPECT_TRUE(config.sendInBackground);
    // The token reaches the service's configuration but must not turn up in the log.
    EXPECT_FALSE(test.LoggedAnywhere("q7wd2mkp9bzh"));
    EXPECT_EQ(MyAttribution::Instance()->sceneObject().name(), "MyAttribution");
}

TEST_F(MyAttributionTest, LevelEventsAreTrackedOnceStarted) {
    MyAttribution::LogEvent("level_achieved_0");  // before the start: dropped
    StartAttribution();
    MyAttribution::LogEvent("level_achieved_4");
    std::int64_t t = test.Now();
    // Gives the two events different times, so that each line is seen to carry the time of its own
    // call.
    test.Frames(1);
    MyAttribution::LogEvent("level_achieved_5");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{Tracked("level_achieved_4", t), Tracked("level_achieved_5", test.Now())}));
}

TEST_F(MyAttributionTest, DecliningErasesTheRecordsAndNothingIsRecordedAfterwardsNorInTheNextRun) {
    StartAttribution();
    MyAttribution::LogEvent("level_achieved_0");
    MyAttribution::LogEvent("level_achieved_1");
    test.Frames(1);
    // No frame is stepped between here and the decline, so this is also the time written in the
    // forgotten mark.
    std::int64_t t = test.Now();
    MyAttribution::GDPRNotAccepted();
    EXPECT_TRUE(sdk->forgotten());
    MyAttribution::LogEvent("level_achieved_2");
    // The same call writes a line for a player who has not been forgotten, as the next test shows.
    // Here it must leave the file alone.
    sdk->DisableThirdPartySharing();
    const std::vector<std::string> forgotten{"{\"forgotten\":true,\"t\":" + std::to_string(t) + "}"};
    // The mark is the only line left: the two level events recorded before the decline are gone,
    // and the later calls added nothing.
    EXPECT_EQ(Lines(), forgotten);

    // A second service on the same file stands in for the next run. It finds the mark while being
    // constructed, and even an explicit start does not make it record again.
    JsonLinesAttributionSdk nextRun(*test.engine, test.dataDir / JsonLinesAttributionSdk::kFileName);
    EXPECT_TRUE(nextRun.forgotten());
    nextRun.Start(*sdk->config());
    nextRun.TrackEvent("level_achieved_3");
    EXPECT_EQ(Lines(), forgotten);
}

TEST_F(MyAttributionTest, RefusingPartnerSharingIsRecorded) {
    StartAttribution();
    sdk->DisableThirdPartySharing();
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"{\"thirdPartySharing\":false,\"t\":" + std::to_string(test.Now()) + "}"});
}

// A line of another shape once threw out of the reader and aborted every start.
TEST_F(MyAttributionTest, OnlyATrueForgottenMarkForgetsAndNoLineOfAnotherShapeStopsTheRead) {
    struct Case {
        const char* lines;
        bool forgotten;
    };
    // Only the JSON value true counts, not 1, "yes" or a nested object. In the last row the first
    // line is passed over and the second still sets the mark, so reading goes on after a line that
    // does not count.
    const Case cases[] = {
        {"{\"forgotten\":1}\n", false},
        {"{\"forgotten\":\"yes\"}\n", false},
        {"{\"forgotten\":null}\n", false},
        {"null\n\"forgotten\"\n[true]\n42\n", false},
        {"{\"forgotten\":false}\n", false},
        {"not json at all\n{\"forgotten\":{\"deep\":true}}\n", false},
        {"{\"forgotten\":1}\n{\"forgotten\":true,\"t\":5}\n", true},
    };
    const auto file = test.dataDir / JsonLinesAttributionSdk::kFileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The temporary stream closes at the end of this statement, so the lines are on disk
        // before the reader opens the file. Truncating removes the previous case.
        std::ofstream(file, std::ios::trunc) << c.lines;
        JsonLinesAttributionSdk reader(*test.engine, file);
        EXPECT_EQ(reader.forgotten(), c.forgotten);
    }
}

// Holds only a content folder. The settings file has to be in place before the engine starts, so
// each test writes it first and creates an engine itself if it needs one.
class MyAttributionSettingsTest : public ::testing::Test {
protected:
    TempContent content;
};

TEST_F(MyAttributionSettingsTest, AFaultyTokenStartsNothingAndIsNeverLogged) {
    // Twelve characters, but in capitals, so it is the character rule that fails and not the
    // length.
    content.Write(MyAttribution::kSettingsFile, R"({"appToken": "Q7WD2MKP9BZH"})");
    TempEngine::Options options;
    options.content = content.path;
    TempEngine test(options);
    auto service = std::make_unique<JsonLinesAttributionSdk>(*test.engine, test.dataDir / "attribution.jsonl");
    JsonLinesAttributionSdk* sdk = service.get();
    test.engine->Provide<AttributionSdk>(std::move(service));
    test.scene->CreateRoot("MyAttribution")->AddComponent<MyAttribution>();
    test.Frames(1);
    EXPECT_FALSE(sdk->IsStarted());
    // The message names the file, the field and the rule but leaves out the value, which keeps a
    // mistyped token out of the log.
    EXPECT_EQ(test.Lines(LogLevel::Error),
              std::vector<std::string>{"The attribution service was not started: settings/attribution.json: appToken: "
                                       "must be twelve lowercase letters and digits"});
    EXPECT_FALSE(test.LoggedAnywhere("Q7WD2MKP9BZH"));
}

TEST_F(MyAttributionSettingsTest, TheCheckAcceptsTheAuthoredTokenAndNamesTheFieldOfAFault) {
    EXPECT_TRUE(MyAttribution::CheckContent(TempEngine::AssetsDirectory()).empty());
    // Eleven characters, a number and a missing field all give the same message. Text that is not
    // JSON is reported for the file as a whole, without a field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"appToken": "q7wd2mkp9bz"})",
         "settings/attribution.json: appToken: must be twelve lowercase letters and digits"},
        {R"({"appToken": 12})", "settings/attribution.json: appToken: must be twelve lowercase letters and digits"},
        {R"({"token": "q7wd2mkp9bzh"})",
         "settings/attribution.json: appToken: must be twelve lowercase letters and digits"},
        {"not json", "settings/attribution.json: not a JSON object"},
    };
    for (const auto& [file, error] : cases) {
        SCOPED_TRACE(file);
        content.Write(MyAttribution::kSettingsFile, file);
        EXPECT_EQ(MyAttribution::CheckContent(content.path), std::vector<std::string>{error});
    }
    // Done last, because the cases above need the file. A missing file has its own message,
    // different from that of an unreadable one.
    std::filesystem::remove(content.path / MyAttribution::kSettingsFile);
    EXPECT_EQ(MyAttribution::CheckContent(content.path),
              std::vector<std::string>{"settings/attribution.json: file not found"});
}
}  // namespace
