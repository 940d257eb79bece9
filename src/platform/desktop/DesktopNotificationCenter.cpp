/*
 * Keeps the list of reminders in memory, writes it whole to a JSON record after each change, and
 * can pair a reminder with a systemd timer. The constructor loads the earlier record, so CancelAll
 * also reaches timers started by a previous launch. Send starts the timer before it saves, because
 * the record must hold the unit name needed to stop it later. Failures to read the record, write
 * it or start a timer are logged, and the reminder stays in the list.
 */
#include "platform/desktop/DesktopNotificationCenter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/desktop/ChildProcess.h"
#include "platform/engine/BoundedFile.h"
#include "platform/engine/Log.h"

namespace {
using Json = nlohmann::json;

// A missing field or one of another type gives an empty string, so a damaged record does not throw
// here.
std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Used both to build unit names and to recognise them, so changing it makes timers from older
// records count as foreign.
constexpr std::string_view kUnitPrefix = "tendrell-reminder-";

// Unit names may hold only a few characters; ours are made of digits and dashes.
std::string UnitName(const ScheduledNotification& notification, std::size_t index) {
    // A fire time of "2026-01-02 09:30:00" with index 3 gives
    // "tendrell-reminder-20260102093000-3". The index keeps apart reminders due at the same
    // second.
    std::string name(kUnitPrefix);
    for (char c : notification.fireTime)
        if (c >= '0' && c <= '9') name += c;
    return name + "-" + std::to_string(index);
}

// Only a timer this game started is ever stopped: a record edited by hand
// cannot name another unit (or an option) for systemctl.
bool IsOwnUnit(std::string_view unit) {
    // The bare prefix is refused too. "tendrell-reminder-2026-0" passes, while
    // "tendrell-reminder-x" fails on its letter.
    if (!unit.starts_with(kUnitPrefix) || unit.size() == kUnitPrefix.size()) return false;
    unit.remove_prefix(kUnitPrefix.size());
    return std::all_of(unit.begin(), unit.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

ScheduledNotification ToNotification(const Json& item) {
    return {Text(item, "title"),     Text(item, "text"),    Text(item, "smallIcon"),
            Text(item, "largeIcon"), Text(item, "channel"), Text(item, "fireTime")};
}

// The record as read: none when there is no record yet. A FIFO or a device at
// its path would block or never end, so only a regular file is read, and only
// so far.
std::optional<Json> ReadDocument(const std::filesystem::path& file) {
    // The limit is 1,048,576 bytes. A longer record is refused whole, not parsed in part.
    constexpr std::size_t kMaxRecordBytes = 1u << 20;
    std::error_code ignored;
    // The error-code form does not throw; a path that cannot be examined counts as having no
    // record.
    if (!std::filesystem::exists(file, ignored)) return std::nullopt;
    const BoundedFile::Read read = BoundedFile::ReadAtMost(file, kMaxRecordBytes);
    if (!read.ok || read.truncated) return Json();  // not a record: Reminders says so
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object, so
    // Reminders logs it like any other unreadable record.
    return Json::parse(read.text, nullptr, false);
}

// The record's list of reminders, or null (with a log line) when it has none.
const Json* Reminders(const Json& document, const std::filesystem::path& file) {
    // The key is tested before it is indexed, since indexing a const object with a missing key is
    // not allowed. The pointer returned leads into the document, so callers must keep the document
    // alive while they use the list.
    if (document.is_object() && document.contains("reminders") && document["reminders"].is_array())
        return &document["reminders"];
    Log::Error("The reminders record " + file.string() + " is unreadable; it is ignored");
    return nullptr;
}
}  // namespace

DesktopNotificationCenter::DesktopNotificationCenter(Options options) : options_(std::move(options)) { Load(); }

// Needs the user's runtime directory, systemd's folder inside it, and all three programs. Any one
// missing gives false.
bool DesktopNotificationCenter::TimersAvailable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(runtime) / "systemd", error)) return false;
    return ChildProcess::Find("systemd-run") && ChildProcess::Find("systemctl") && ChildProcess::Find("notify-send");
}

std::vector<ScheduledNotification> DesktopNotificationCenter::ReadRecord(const std::filesystem::path& file) {
    std::vector<ScheduledNotification> found;
    const std::optional<Json> document = ReadDocument(file);
    const Json* items = document ? Reminders(*document, file) : nullptr;
    if (!items) return found;
    for (const Json& item : *items)
        if (item.is_object()) found.push_back(ToNotification(item));
    return found;
}

void DesktopNotificationCenter::Load() {
    const std::optional<Json> document = ReadDocument(options_.file);
    const Json* items = document ? Reminders(*document, options_.file) : nullptr;
    if (!items) return;
    for (const Json& item : *items) {
        if (!item.is_object()) continue;
        std::string unit = Text(item, "unit");
        // An empty unit is normal and means the reminder was only recorded. A foreign name is
        // cleared but its reminder is kept, so CancelAll forgets the entry without stopping that
        // unit.
        if (!unit.empty() && !IsOwnUnit(unit)) {
            Log::Error("The reminders record names the unit \"" + unit +
                       "\", which is not a reminder's; it is left alone");
            unit.clear();
        }
        entries_.push_back({ToNotification(item), unit});
    }
}

// Rewrites the full list each time. The early returns come before the rename, so they leave the
// previous record in place while the list in memory is already ahead of it.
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
    if (!BoundedFile::MayWrite(temporary)) {
        Log::Error("Cannot write the reminders record " + temporary.string() + ": not a regular file");
        return;
    }
    {
        // The enclosing block closes the stream before the file is renamed.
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

// A channel with a known id is replaced in place, so ids stay unique and keep their order.
// Channels are not part of the record.
void DesktopNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& known : channels_)
        if (known.id == channel.id) return (void)(known = channel);
    channels_.push_back(channel);
}

std::string DesktopNotificationCenter::StartTimer(const ScheduledNotification& notification) {
    // The list's size serves as the index, so this must run before the new entry is added. With
    // two entries present, the next unit ends in "-2".
    std::string unit = UnitName(notification, entries_.size());
    // The timer's service may not search the same PATH, so the notifier goes by its full path.
    std::optional<std::filesystem::path> notifier = ChildProcess::Find("notify-send");
    if (!notifier) {
        Log::Error("No desktop notifier; the reminder " + unit + " is only recorded");
        return "";
    }
    std::filesystem::path icon = options_.iconDirectory / (notification.largeIcon + ".png");
    // Each item reaches the program as one argument, so spaces and quotes in the texts need no
    // escaping. The "--" ends the notifier's options, so a title that starts with a dash is still
    // shown as text. The accuracy setting matters because systemd may otherwise delay a timer by
    // up to a minute.
    std::vector<std::string> command = {"systemd-run",
                                        "--user",
                                        "--quiet",
                                        "--collect",
                                        "--unit=" + unit,
                                        "--on-calendar=" + notification.fireTime,
                                        "--timer-property=AccuracySec=1s",
                                        notifier->string(),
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
    // An empty unit, whether timers are off or one failed to start, does not stop the reminder
    // from being recorded.
    std::string unit = options_.useTimers ? StartTimer(notification) : "";
    entries_.push_back({notification, unit});
    Save();
}

void DesktopNotificationCenter::CancelAll() {
    // Units were either built by UnitName or checked by Load, so only names of this game's form
    // reach systemctl. The record holds the bare name, hence the added ".timer".
    for (const Entry& entry : entries_)
        if (!entry.unit.empty()) ChildProcess::Run({"systemctl", "--user", "stop", entry.unit + ".timer"});
    entries_.clear();
    // Saving the empty list keeps the next launch from loading the cancelled reminders again.
    Save();
}

// Returns copies in the order they were added. Fire times are not compared with the clock, so a
// reminder already shown stays listed until CancelAll.
std::vector<ScheduledNotification> DesktopNotificationCenter::Pending() const {
    std::vector<ScheduledNotification> pending;
    for (const Entry& entry : entries_) pending.push_back(entry.notification);
    return pending;
}
