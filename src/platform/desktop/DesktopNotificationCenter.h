#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/NotificationCenter.h"

// Reminders on the desktop. Every scheduled reminder is recorded in the data
// folder (so the next launch can cancel it and `tendrell --reminders` can list
// it). Where the desktop has a user timer service (systemd), each reminder is
// also a transient timer that runs the desktop notifier with the reminder's
// texts as its arguments; cancelling stops those timers.
class DesktopNotificationCenter : public NotificationCenter {
public:
    static constexpr const char* kFileName = "reminders.json";
    struct Options {
        std::filesystem::path file;           // the record, <data>/reminders.json
        std::filesystem::path iconDirectory;  // <icon id>.png files for the notifier
        bool useTimers = false;               // never in tests and headless runs
    };
    explicit DesktopNotificationCenter(Options options);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const ScheduledNotification& notification) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() const override;

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    // Whether this desktop can run user timers and show notifications.
    static bool TimersAvailable();
    // The record of a data folder, for `tendrell --reminders`.
    static std::vector<ScheduledNotification> ReadRecord(const std::filesystem::path& file);

private:
    struct Entry {
        ScheduledNotification notification;
        std::string unit;  // the timer's unit name; empty when only recorded
    };
    void Load();
    void Save() const;
    std::string StartTimer(const ScheduledNotification& notification);

    Options options_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> entries_;
};
