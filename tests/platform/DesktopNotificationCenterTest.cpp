#include <gtest/gtest.h>

#include "platform/desktop/AdvertisingId.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace {
DesktopNotificationCenter Recording(const ScratchDir& dir) {
    return DesktopNotificationCenter({dir.path() / DesktopNotificationCenter::kFileName, dir.path(), false});
}

TEST(DesktopNotificationCenterTest, ScheduledRemindersOutliveTheRunUntilCancelled) {
    ScratchDir dir;
    {
        auto center = Recording(dir);
        center.RegisterChannel(
            {"default_channel", "Default Channel", "Generic notifications", NotificationImportance::High});
        center.Send({"How is Anna?", "Come and see", "heart", "heart", "default_channel", "2026-01-01 11:30:00"});
        center.Send(
            {"Title \"quoted\"; rm -rf ~", "$(text)", "star", "star", "default_channel", "2026-01-01 17:30:00"});
        EXPECT_EQ(center.Pending().size(), 2u);
        EXPECT_EQ(center.channels().size(), 1u);
    }
    auto record = DesktopNotificationCenter::ReadRecord(dir.path() / DesktopNotificationCenter::kFileName);
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1].title, "Title \"quoted\"; rm -rf ~");
    EXPECT_EQ(record[1].text, "$(text)");
    auto next = Recording(dir);
    EXPECT_EQ(next.Pending().size(), 2u);
    next.CancelAll();
    EXPECT_TRUE(next.Pending().empty());
    EXPECT_TRUE(DesktopNotificationCenter::ReadRecord(dir.path() / DesktopNotificationCenter::kFileName).empty());
}

TEST(DesktopNotificationCenterTest, AnUnreadableRecordIsIgnoredWithALogLine) {
    ScratchDir dir;
    dir.Write(DesktopNotificationCenter::kFileName, "{\"reminders\": 3");
    LogCapture log;
    auto center = Recording(dir);
    EXPECT_TRUE(center.Pending().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "is unreadable"));
    center.Send({"t", "d", "heart", "heart", "default_channel", "2026-01-01 12:00:00"});
    EXPECT_EQ(Recording(dir).Pending().size(), 1u);
}

TEST(AdvertisingIdTest, ARandomIdentifierIsKeptPerInstallUntilReset) {
    ScratchDir dir;
    std::string first = AdvertisingId::Get(dir.path());
    EXPECT_TRUE(AdvertisingId::IsWellFormed(first)) << first;
    EXPECT_EQ(first[14], '4');  // a random (version 4) identifier
    EXPECT_EQ(AdvertisingId::Get(dir.path()), first);
    std::string reset = AdvertisingId::Reset(dir.path());
    EXPECT_NE(reset, first);
    EXPECT_EQ(AdvertisingId::Get(dir.path()), reset);
    dir.Write(AdvertisingId::kFileName, "00:11:22:33:44:55\n");
    std::string replaced = AdvertisingId::Get(dir.path());
    EXPECT_TRUE(AdvertisingId::IsWellFormed(replaced));
    EXPECT_NE(replaced, reset);
}
}  // namespace
