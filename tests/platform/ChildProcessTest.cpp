#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/desktop/ChildProcess.h"

namespace {
// True once no process with the id is left, not even an unreaped zombie.
bool Gone(int pid) { return kill(pid, 0) == -1 && errno == ESRCH; }

TEST(ChildProcessTest, RunTellsTheExitStatusAndTakesNoShellText) {
    EXPECT_EQ(ChildProcess::Run({"sh", "-c", "exit 3"}), 3);
    // One argument stays one argument: the whole text is a program name that does not exist.
    EXPECT_EQ(ChildProcess::Run({"true; exit 4"}), -1);
    EXPECT_EQ(ChildProcess::Run({}), -1);
}

TEST(ChildProcessTest, AStartedProgramIsReapedWhenItEnds) {
    EXPECT_EQ(ChildProcess::Start({"no-such-program-of-the-game"}), -1);
    int pid = ChildProcess::Start({"true"});
    ASSERT_GT(pid, 0);
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Gone(pid) && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Gone(pid));
}
}  // namespace
