/*
 * Tests how command-line options become launch settings. Values outside the allowed range must
 * give no options and an error that names the option and quotes the value, while the first and
 * last values of each range are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/LaunchOptions.h"

namespace {

std::optional<LaunchOptions> Parse(std::vector<std::string> arguments, std::string& error) {
    // Puts a program name first, as in argv, so that test cases list only the real options.
    arguments.insert(arguments.begin(), "tendrell");
    return LaunchOptions::Parse(arguments, error);
}

// Each of these was once accepted and made a run hang, skip its waits, wrap
// its seed or write the saves into the working directory.
TEST(LaunchOptionsTest, RefusesFrameRatesSeedsAndFoldersThatCannotWork) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The first case of each numeric option spells out the range; the others match only the start
    // of the message. 4294967296 is 2 to the power 32, one more than a 32-bit seed can hold.
    const Case cases[] = {
        {{"--fps", "nan"}, "--fps: \"nan\" is not a frame rate from 1 to 1000"},
        {{"--fps", "inf"}, "--fps: \"inf\""},
        {{"--fps", "0"}, "--fps: \"0\""},
        {{"--fps", "1e9"}, "--fps: \"1e9\""},
        {{"--fps", "-60"}, "--fps: \"-60\""},
        {{"--seed", "1e20"}, "--seed: \"1e20\" is not a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed: \"4294967296\""},
        {{"--seed", "-1"}, "--seed: \"-1\""},
        {{"--seed", "99999999999999999999999"}, "--seed: \"99999999999999999999999\""},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, error)) << c.arguments[0] << " " << c.arguments[1];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(LaunchOptionsTest, TakesTheEdgesOfEachRange) {
    std::string error;
    auto options = Parse({"--fps", "1000", "--seed", "4294967295", "--data-dir", "saves"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->framesPerSecond, 1000.0);
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(options->dataDirectory, "saves");
    // Seed 0 is a valid choice and must not be taken for a missing one.
    options = Parse({"--fps", "1", "--seed", "0"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->framesPerSecond, 1.0);
    EXPECT_EQ(options->seed, 0u);
}

}  // namespace
