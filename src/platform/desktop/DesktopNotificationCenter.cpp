#include "platform/desktop/DesktopNotificationCenter.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/desktop/ChildProcess.h"
#include "platform/engine/Log.h"

namespace {
using Json = nlohmann::json;

std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Unit names may hold only a few characters; ours are made of digits and dashes.
std::string UnitName(const ScheduledNotification& notification, std::size_t index) {
    std::string name = "tendrell-reminder-";
    for (char c : notification.fireTime)
        if (c >= '0' && c <= '9') name += c;
    return name + "-" + std::to_string(index);
}
}  // namespace

DesktopNotificationCenter::DesktopNotificationCenter(Options options) : options_(std::move(options)) { Load(); }

bool DesktopNotificationCenter::TimersAvailable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(runtime) / "systemd", error)) return false;
    return ChildProcess::Find("systemd-run") && ChildProcess::Find("systemctl") && ChildProcess::Find("notify-send");
}

std::vector<ScheduledNotification> DesktopNotificationCenter::ReadRecord(const std::filesystem::path& file) {
    std::vector<ScheduledNotification> found;
    std::ifstream in(file);
    if (!in) return found;
    Json document = Json::parse(in, nullptr, false);
    if (!document.is_object() || !document.contains("reminders") || !document["reminders"].is_array()) {
        Log::Error("The reminders record " + file.string() + " is unreadable; it is ignored");
        return found;
    }
    for (const Json& item : document["reminders"]) {
        if (!item.is_object()) continue;
        found.push_back({Text(item, "title"), Text(item, "text"), Text(item, "smallIcon"), Text(item, "largeIcon"),
                         Text(item, "channel"), Text(item, "fireTime")});
    }
    return found;
}

void DesktopNotificationCenter::Load() {
    std::ifstream in(options_.file);
    if (!in) return;
    Json document = Json::parse(in, nullptr, false);
    std::vector<ScheduledNotification> notifications = ReadRecord(options_.file);
    const Json* items = document.is_object() && document.contains("reminders") ? &document["reminders"] : nullptr;
    for (std::size_t i = 0; i < notifications.size(); ++i) {
        std::string unit = items && i < items->size() && (*items)[i].is_object() ? Text((*items)[i], "unit") : "";
        entries_.push_back({notifications[i], unit});
    }
}

void DesktopNotificationCenter::Save() const {
    Json items = Json::array();
    for (const Entry& entry : entries_) {
        const ScheduledNotification& n = entry.notification;
        items.push_back({{"title", n.title},
                         {"text", n.text},
                         {"smallIcon", n.smallIcon},
                         {"largeIcon", n.largeIcon},
                         {"channel", n.channel},
                         {"fireTime", n.fireTime},
                         {"unit", entry.unit}});
    }
    // Written beside and renamed, so a crash never leaves half a record.
    std::filesystem::path temporary = options_.file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << Json{{"reminders", items}}.dump(2) << '\n';
        if (!out) {
            Log::Error("Cannot write the reminders record " + temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, options_.file, error);
    if (error) Log::Error("Cannot write the reminders record " + options_.file.string() + ": " + error.message());
}

void DesktopNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& known : channels_)
        if (known.id == channel.id) return (void)(known = channel);
    channels_.push_back(channel);
}

std::string DesktopNotificationCenter::StartTimer(const ScheduledNotification& notification) {
    std::string unit = UnitName(notification, entries_.size());
    std::filesystem::path icon = options_.iconDirectory / (notification.largeIcon + ".png");
    std::vector<std::string> command = {"systemd-run",
                                        "--user",
                                        "--quiet",
                                        "--collect",
                                        "--unit=" + unit,
                                        "--on-calendar=" + notification.fireTime,
                                        "--timer-property=AccuracySec=1s",
                                        "notify-send",
                                        "--app-name=Tendrell",
                                        "--icon=" + icon.string(),
                                        "--",
                                        notification.title,
                                        notification.text};
    if (ChildProcess::Run(command) == 0) return unit;
    Log::Error("Could not start the reminder timer " + unit + "; the reminder is only recorded");
    return "";
}

void DesktopNotificationCenter::Send(const ScheduledNotification& notification) {
    std::string unit = options_.useTimers ? StartTimer(notification) : "";
    entries_.push_back({notification, unit});
    Save();
}

void DesktopNotificationCenter::CancelAll() {
    for (const Entry& entry : entries_)
        if (!entry.unit.empty()) ChildProcess::Run({"systemctl", "--user", "stop", entry.unit + ".timer"});
    entries_.clear();
    Save();
}

std::vector<ScheduledNotification> DesktopNotificationCenter::Pending() const {
    std::vector<ScheduledNotification> pending;
    for (const Entry& entry : entries_) pending.push_back(entry.notification);
    return pending;
}
