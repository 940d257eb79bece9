#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/desktop/DesktopDeviceInfo.h"
#include "support/ScratchDir.h"

namespace {

// Every opened URL once left a zombie behind: the opener is now a grandchild
// that init adopts, and the child between is reaped before OpenUrl returns.
TEST(DesktopDeviceInfoTest, OpeningUrlsLeavesNoChildBehind) {
    ScratchDir bin;  // an empty PATH: there is no opener, so nothing opens
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    setenv("PATH", bin.path().c_str(), 1);
    DesktopDeviceInfo::Options options;
    options.openUrls = true;
    DesktopDeviceInfo device(options);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(device.OpenUrl("https://example.invalid/page?i=" + std::to_string(i)));
    setenv("PATH", saved.c_str(), 1);
    int status = 0;
    errno = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "a child of the game is left";
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(device.openedUrls().size(), 5u);
}

}  // namespace
