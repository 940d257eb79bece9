/*
 * Feeds script lines to the runner and checks the result, the error text and how many frames the
 * engine's clock has counted. Single lines go through RunLine, whole scripts through Run, which
 * returns 0 for success and 1 for a failed script.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/ScriptRunner.h"
#include "support/TestEngine.h"

namespace {

// Waits that would never end, or never start, are refused at their line.
TEST(ScriptRunnerTest, RefusesWaitsThatCannotEnd) {
    TestEngine test;
    std::ostringstream output;
    ScriptRunner runner(*test.engine, 60.0, output);
    // The last waits are finite but still refused, so a number that parses is not enough; it must
    // also be within bounds.
    for (const char* line : {"wait inf", "wait nan", "wait -1", "wait 1e300", "wait 86401", "frames 99999999999",
                             "frames -3"}) {
        std::string error;
        EXPECT_FALSE(runner.RunLine(line, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
    std::string error;
    EXPECT_TRUE(runner.RunLine("wait 0.5", error)) << error;
    // Half a second at 60 frames a second is 30 frames. The exact count also shows that the
    // refused lines advanced nothing.
    EXPECT_EQ(test.engine->clock().frameCount(), 30);
}

// A script read from a device without line ends once allocated without limit.
TEST(ScriptRunnerTest, ALineLongerThanTheLimitFailsTheRunAtThatLine) {
    TestEngine test;
    std::ostringstream output;
    ScriptRunner runner(*test.engine, 60.0, output);
    // One character over the limit of 65536, with no line end after it.
    std::istringstream script("frames 1\n" + std::string(ScriptRunner::kMaxLineLength + 1, '\0'));
    EXPECT_EQ(runner.Run(script), 1);
    EXPECT_NE(output.str().find("line 2: longer than 65536 characters"), std::string::npos) << output.str();
    // The line before the bad one has already run, and its frame is not undone.
    EXPECT_EQ(test.engine->clock().frameCount(), 1);

    // This device never ends and never sends a line end, so Run can return only if it stops
    // reading at the limit.
    std::ifstream zero("/dev/zero", std::ios::binary);
    ASSERT_TRUE(zero);
    EXPECT_EQ(runner.Run(zero), 1) << "the endless device ends at the first line";
}

TEST(ScriptRunnerTest, ALastLineWithoutItsLineEndStillRuns) {
    TestEngine test;
    std::ostringstream output;
    ScriptRunner runner(*test.engine, 60.0, output);
    // Covers a Windows line end, an empty line and a comment; the frames add up to 2 + 3 = 5.
    std::istringstream script("frames 2\r\n\n# note\nframes 3");
    EXPECT_EQ(runner.Run(script), 0) << output.str();
    EXPECT_EQ(test.engine->clock().frameCount(), 5);
}

// A field inside another is named by its path; a path that leads nowhere is
// reported as a missing field, never read past an array's end.
TEST(ScriptRunnerTest, ExpectStateFollowsADottedPath) {
    TestEngine test;
    std::ostringstream output;
    ScriptRunner runner(*test.engine, 60.0, output);
    // The extra braces make "music" an array with one object, so index 0 exists and index 1 does
    // not.
    runner.AddStateField("sounds", [] {
        return nlohmann::json{{"effects", "off"}, {"music", {{{"name", "sputnik"}}}}, {"MusicVol", -15.0}};
    });
    struct Case {
        const char* line;
        bool passes;
        const char* error;  // part of the failure
    };
    // The text -15 has to match the stored -15.0. Failing paths include an index too large for 32
    // bits, a negative index, a step into plain text and a trailing dot.
    const Case cases[] = {
        {"expect state sounds.effects off", true, ""},
        {"expect state sounds.music.0.name sputnik", true, ""},
        {"expect state sounds.MusicVol -15", true, ""},
        {"expect state sounds.effects on", false, "expected state sounds.effects to be \"on\", found \"off\""},
        {"expect state sounds.music.1.name sputnik", false, "print state has no field \"sounds.music.1.name\""},
        {"expect state sounds.music.99999999999.name x", false, "has no field"},
        {"expect state sounds.music.-1 x", false, "has no field"},
        {"expect state sounds.effects.x off", false, "has no field"},
        {"expect state sounds. off", false, "has no field"},
        {"expect state nothing.here x", false, "has no field"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(runner.RunLine(c.line, error), c.passes) << c.line << ": " << error;
        // Passing cases have an empty expected text, which find accepts in any string.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

}  // namespace
