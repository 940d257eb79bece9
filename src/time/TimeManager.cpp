/*
 * Keeps a running network time and stores moments in the preferences as decimal Unix milliseconds.
 * ManualGetNetTime starts a request, OnFrame polls the pending ones and Finish takes the time from
 * the reply's Date header; between replies OnFrame advances it by the frame time. An empty netTime
 * means the time is unknown, and callers must handle that. Loading a missing or unreadable moment
 * gives the device time instead.
 */
#include "time/TimeManager.h"

#include <charconv>
#include <cmath>

#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HttpDate.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebClient.h"
#include "services/NetworkSettings.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }
std::int64_t DeviceNow() { return Engine::Current().device().UnixMillis(); }
std::int64_t LocalOffsetMillis() { return std::int64_t{Engine::Current().device().LocalUtcOffsetSeconds()} * 1000; }

std::optional<std::int64_t> ParseMoment(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "123abc" stops at the "a" and is refused, as are empty text
    // and a number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

TimeManager::TimeManager() = default;
TimeManager::~TimeManager() = default;

void TimeManager::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    ManualGetNetTime();
    // The marker is written once, so later launches leave the stored offline moment alone.
    if (!Store().HasKey(SaveKeys::FirstLaunch)) {
        Store().SetString(SaveKeys::FirstLaunch, "no");
        SaveWithCurrentTime(Offline::OfflineTimeKey);
    }
    SetEnabled(true);
}

void TimeManager::ManualGetNetTime() {
    const auto* settings = Engine::Current().Service<NetworkSettings>();
    WebClient* client = Engine::Current().Service<WebClient>();
    if (!settings || settings->timeHost.empty() || !client) {
        // No time host (or no web client) is a network time that cannot be had, as with no network.
        Log::Info("NETWORK ERROR");
        netTime.reset();
        return;
    }
    WebRequest::Options options;
    options.connectTimeoutMillis = kConnectMillis;
    options.stallMillis = kStallMillis;
    options.timeoutMillis = kTotalMillis;
    options.maxBodyBytes = 64u << 10;  // would bound a kept body; the page itself is dropped
    options.keepBody = false;
    // Requests can overlap, for instance one from the launch and one from a return to the game.
    // Each is held here until OnFrame finds it finished, and a later finisher can overwrite the
    // result of an earlier one.
    fetches_.push_back(client->Get(settings->timeHost, options));
}

void TimeManager::OnFrame() {
    // The frame time is in seconds, so a frame of 0.016 adds 16 ms; the fraction is kept between
    // frames.
    if (netTime) *netTime += static_cast<double>(Engine::Current().clock().deltaTime()) * 1000.0;
    for (std::size_t i = 0; i < fetches_.size();) {
        if (!fetches_[i]->Poll()) {
            ++i;
            continue;
        }
        std::unique_ptr<WebRequest> done = std::move(fetches_[i]);
        // The next request moves into slot i, so i stays put: with A and B pending and A done, B
        // moves to slot 0 and is polled in the same pass.
        fetches_.erase(fetches_.begin() + static_cast<std::ptrdiff_t>(i));
        Finish(*done);
    }
}

void TimeManager::Finish(const WebRequest& request) {
    const WebRequest::Response& response = request.response();
    if (response.isNetworkError()) {
        Log::Info("NETWORK ERROR");
        netTime.reset();
        return;
    }
    // A reply without a Date header, or with one that cannot be parsed, leaves the running time as
    // it was; a network error above clears it.
    if (!response.HasHeader("date")) return;
    std::string date = response.Header("date");
    if (!date.empty()) {
        std::optional<std::int64_t> parsed = HttpDate::Parse(date);
        if (!parsed) return;
        netTime = static_cast<double>(*parsed);
    }
    Log::Info("Global UTC time: " +
              (netTime ? HttpDate::CivilText(static_cast<std::int64_t>(*netTime)) + " +00:00" : ""));
}

void TimeManager::OnPause(bool paused) {
    // netTime grows by frame times, which need not cover the time spent away, so a fresh value is
    // requested.
    if (!paused) ManualGetNetTime();
}

std::optional<std::int64_t> TimeManager::ToDTONetTimeAsUnixTime() const {
    if (!netTime) return std::nullopt;
    return static_cast<std::int64_t>(std::floor(*netTime));
}

std::int64_t TimeManager::ToDTOCurrentTimeAsUnixTime() const { return DeviceNow(); }

std::optional<std::string> TimeManager::ToStrCurrentTime(std::int64_t add) const {
    std::optional<std::int64_t> now = ToDTONetTimeAsUnixTime();
    if (!now) return std::nullopt;
    return std::to_string(*now + add);
}

void TimeManager::SaveWithCurrentTime(const std::string& key, std::int64_t add) const {
    // An unknown network time is stored as an empty string: the key then exists, but DTOLoad
    // answers with the device time.
    Store().SetString(key, ToStrCurrentTime(add).value_or(""));
}

void TimeManager::SaveWithSpecifiedValue(const std::string& key, std::int64_t moment) const {
    Store().SetString(key, std::to_string(moment));
}

void TimeManager::AddToExist(const std::string& key, std::int64_t add) const {
    // With nothing stored, the sum starts from the device time, so adding -300000 stores the
    // moment five minutes before now.
    SaveWithSpecifiedValue(key, DTOLoad(key) + add);
}

std::string TimeManager::StrLoad(const std::string& key) const { return Store().GetString(key, ""); }

std::int64_t TimeManager::DTOLoad(const std::string& key) const {
    std::string text = StrLoad(key);
    // A missing key and a stored empty string look the same here, and neither is logged as an
    // error.
    if (text.empty()) return DeviceNow();
    std::optional<std::int64_t> moment = ParseMoment(text);
    if (moment) return *moment;
    Log::Error("The stored moment \"" + key + "\" is not a number of milliseconds; the device time stands in");
    return DeviceNow();
}

bool TimeManager::IsNetTimeMoreThanSavedValue(const std::string& key) const {
    std::optional<std::int64_t> now = ToDTONetTimeAsUnixTime();
    // Equal moments count as passed. An unknown network time gives false and does not fall back on
    // the device clock.
    return now && *now - DTOLoad(key) >= 0;
}

bool TimeManager::IsCurrentTimeMoreThanSavedValue(const std::string& key) const {
    return DeviceNow() - DTOLoad(key) >= 0;
}

std::int64_t TimeManager::HoursMinutesSeconds(std::int64_t spanMillis) {
    std::int64_t seconds = spanMillis / 1000;  // toward zero, so a negative span keeps its sign
    // Whole days and fractions of a second are dropped: 90,061,500 ms is 90,061 s, which leaves
    // 3,661 s and returns 3,661,000.
    return seconds % 86400 * 1000;
}

std::optional<std::int64_t> TimeManager::GetTimeDifference(const std::string& key, bool isCurrentMore) const {
    std::optional<std::int64_t> now = ToDTONetTimeAsUnixTime();
    if (!now) {
        Log::Error("GetTimeDifference needs the network time");
        return std::nullopt;
    }
    std::int64_t stored = DTOLoad(key);
    // The flag picks the direction: for a moment stored 5 seconds ago, true gives 5000 and false
    // gives -5000.
    return HoursMinutesSeconds(isCurrentMore ? *now - stored : stored - *now);
}

std::string TimeManager::CurrentTime() const { return HttpDate::CivilText(DeviceNow() + LocalOffsetMillis()); }

std::string TimeManager::OfflineDateTime() const {
    // Without this test a missing key would be shown as the present time, because DTOLoad falls
    // back on the device clock.
    if (!Store().HasKey(Offline::OfflineTimeKey)) return "";
    return HttpDate::CivilText(DTOLoad(Offline::OfflineTimeKey) + LocalOffsetMillis());
}

void TimeManager::Offline::SaveQuitTimeForOfflineBonus() {
    if (TimeManager* time = Find()) time->SaveWithCurrentTime(OfflineTimeKey);
}

std::int64_t TimeManager::Offline::LoadOfflineBonus() {
    TimeManager* time = Find();
    // Without a time keeper the saved moment reads as now, so a caller measuring from it sees
    // almost no time away.
    return time ? time->DTOLoad(OfflineTimeKey) : DeviceNow();
}

void TimeManager::Offline::Hack_Rollback5Min() {
    if (TimeManager* time = Find()) time->AddToExist(OfflineTimeKey, -5 * 60 * 1000);
}
