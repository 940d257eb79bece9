#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

// One reminder shown later by the desktop, with or without the game running.
struct ScheduledNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;
    std::string fireTime;  // local date-time "YYYY-MM-DD HH:MM:SS"
};

// The device's local notifications: channels, scheduled reminders, cancel.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const ScheduledNotification& notification) = 0;
    // Cancels every reminder this game scheduled, in this run or an earlier one.
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Pending() const = 0;
};
