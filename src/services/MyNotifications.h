#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "game/base/SaveKeys.h"
#include "services/NotificationData.h"

struct ScheduledNotification;

// Schedules the come-back reminders when the player leaves the game (once per
// run) and cancels what an earlier run left pending at the next launch. A
// reminder that would fall late in the evening, at night or in the morning
// (local hour above 21 or below 11) is not scheduled.
class MyNotifications : public Manager<MyNotifications, SingletonKind::Standard> {
    TENDRELL_COMPONENT(MyNotifications)
public:
    static constexpr const char* channelId = "game_channel0";  // kept for the layout; the channel in use is below
    static constexpr const char* kChannel = "default_channel";
    static constexpr const char* kFlagKey = SaveKeys::HasNotifications;

    std::vector<NotificationData> notificationData;
    std::vector<double> intervals = {2.0, 4.0, 8.0, 24.0};  // hours
    bool isNotifiSet = false;

    void Initialize();
    void InitializeAndroid();
    void SetDataAndroid();
    // The delay of a reminder type, in hours.
    double DelayHours(NotificationData::NotifcationType type) const;
    // The reminders that leaving at localMillis (local wall time as Unix ms) schedules.
    std::vector<ScheduledNotification> Schedule(std::int64_t localMillis, int language) const;

protected:
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    bool initialized_ = false;
};
