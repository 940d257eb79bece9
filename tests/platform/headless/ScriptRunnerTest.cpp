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
    for (const char* line : {"wait inf", "wait nan", "wait -1", "wait 1e300", "wait 86401", "frames 99999999999",
                             "frames -3"}) {
        std::string error;
        EXPECT_FALSE(runner.RunLine(line, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
    std::string error;
    EXPECT_TRUE(runner.RunLine("wait 0.5", error)) << error;
    EXPECT_EQ(test.engine->clock().frameCount(), 30);
}

// A script read from a device without line ends once allocated without limit.
TEST(ScriptRunnerTest, ALineLongerThanTheLimitFailsTheRunAtThatLine) {
    TestEngine test;
    std::ostringstream output;
    ScriptRunner runner(*test.engine, 60.0, output);
    std::istringstream script("frames 1\n" + std::string(ScriptRunner::kMaxLineLength + 1, '\0'));
    EXPECT_EQ(runner.Run(script), 1);
    EXPECT_NE(output.str().find("line 2: longer than 65536 characters"), std::string::npos) << output.str();
    EXPECT_EQ(test.engine->clock().frameCount(), 1);

    std::ifstream zero("/dev/zero", std::ios::binary);
    ASSERT_TRUE(zero);
    EXPECT_EQ(runner.Run(zero), 1) << "the endless device ends at the first line";
}

TEST(ScriptRunnerTest, ALastLineWithoutItsLineEndStillRuns) {
    TestEngine test;
    std::ostringstream output;
    ScriptRunner runner(*test.engine, 60.0, output);
    std::istringstream script("frames 2\r\n\n# note\nframes 3");
    EXPECT_EQ(runner.Run(script), 0) << output.str();
    EXPECT_EQ(test.engine->clock().frameCount(), 5);
}

}  // namespace
