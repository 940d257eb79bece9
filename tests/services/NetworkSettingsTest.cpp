/*
 * Checks where a run gets its network addresses and how the launch options that influence them are
 * parsed. Desktop runs take the hosts from the settings file, while headless runs leave them empty
 * unless an option supplies one. Faults in the file or the options come back as an empty result
 * together with error texts.
 */
#include <gtest/gtest.h>

#include "platform/engine/LaunchOptions.h"
#include "services/NetworkSettings.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace {
TEST(NetworkSettingsTest, HeadlessRunsAskNoOutsideHostUnlessAnOptionNamesOne) {
    auto assets = TestEngine::AssetsDirectory();
    NetworkSettings desktop = NetworkSettings::ForRun(assets, false, std::nullopt, std::nullopt);
    EXPECT_TRUE(desktop.timeHost.starts_with("https://"));
    EXPECT_TRUE(desktop.geolocationEndpoint.starts_with("https://"));
    EXPECT_FALSE(desktop.supportEmail.empty());

    NetworkSettings headless = NetworkSettings::ForRun(assets, true, std::nullopt, std::nullopt);
    EXPECT_EQ(headless.timeHost, "");
    EXPECT_EQ(headless.geolocationEndpoint, "");
    // The headless flag clears only the hosts that a run would contact; the mail address still
    // comes from the file.
    EXPECT_EQ(headless.supportEmail, desktop.supportEmail);

    NetworkSettings tester = NetworkSettings::ForRun(assets, true, "http://127.0.0.1:8080/", "http://127.0.0.1:9090/");
    EXPECT_EQ(tester.timeHost, "http://127.0.0.1:8080/");
    // The option gives just the base address, and GeolocationUrl adds the json/ path to it.
    EXPECT_EQ(tester.GeolocationUrl(), "http://127.0.0.1:9090/json/");
}

TEST(NetworkSettingsTest, AMalformedFileIsReportedFieldByField) {
    ScratchDir assets;
    assets.Write(NetworkSettings::kSettingsFile,
                 R"({"timeHost": "ftp://time", "geolocationEndpoint": 3, "supportEmail": ""})");
    std::vector<std::string> errors;
    EXPECT_FALSE(NetworkSettings::Read(assets.path(), errors).has_value());
    // Reading does not stop at the first fault, so a single pass reports all five.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_NE(errors[0].find("timeHost: not an http(s) address"), std::string::npos);
    EXPECT_NE(errors[1].find("geolocationEndpoint: must be a non-empty string"), std::string::npos);
    errors.clear();
    assets.Write(NetworkSettings::kSettingsFile, "[");
    NetworkSettings::Read(assets.path(), errors);
    EXPECT_EQ(errors, std::vector<std::string>{std::string(NetworkSettings::kSettingsFile) + ": not a JSON object"});
}

TEST(NetworkSettingsTest, TheClockOptionTakesADateAndATimeOfDay) {
    // Milliseconds since 1970, with the time read as UTC. The 15 seconds in the next line add
    // exactly 15000.
    EXPECT_EQ(LaunchOptions::ParseClock("2026-01-01T09:30"), 1767259800000);
    EXPECT_EQ(LaunchOptions::ParseClock("2026-01-01T09:30:15"), 1767259815000);
    // In turn: no date, no time, month 13, hour 24, a trailing zone letter and an empty text.
    for (const char* bad : {"09:30", "2026-01-01", "2026-13-01T09:30", "2026-01-01T24:00", "2026-01-01T09:30Z", ""})
        EXPECT_FALSE(LaunchOptions::ParseClock(bad).has_value()) << bad;
    std::string error;
    EXPECT_FALSE(LaunchOptions::Parse({"tendrell", "--clock", "noon"}, error).has_value());
    EXPECT_NE(error.find("--clock"), std::string::npos);
    // The first element is the program name. Unlike the two addresses, --reminders takes no value.
    auto options = LaunchOptions::Parse(
        {"tendrell", "--geo-url", "http://127.0.0.1:1", "--time-url", "http://127.0.0.1:2", "--reminders"}, error);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->geoUrl, "http://127.0.0.1:1");
    EXPECT_EQ(options->timeUrl, "http://127.0.0.1:2");
    EXPECT_TRUE(options->listReminders);
}
}  // namespace
