#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "game/base/SaveKeys.h"

class WebRequest;

// The network time: UTC from the "date" header of the time host's answer,
// then advanced by the game clock every frame (so it stands still while the
// clock does, during a rewarded video). Also stores moments in the preference
// store as Unix milliseconds and compares them with the network time or the
// device clock. Moments and spans are milliseconds (moments since 1970 UTC).
class TimeManager : public Manager<TimeManager, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(TimeManager)
public:
    // The fetch needs only the answer's headers; every wait is bounded.
    static constexpr long kConnectMillis = 5000;
    static constexpr long kStallMillis = 5000;
    static constexpr long kTotalMillis = 15000;

    // Unix milliseconds; empty until a fetch succeeds, and again after a fetch
    // that ended with a network error.
    std::optional<double> netTime;

    TimeManager();
    ~TimeManager() override;

    void Initialize();
    void ManualGetNetTime();
    std::size_t runningFetches() const { return fetches_.size(); }

    std::optional<std::string> ToStrCurrentTime(std::int64_t add = 0) const;
    void SaveWithCurrentTime(const std::string& key, std::int64_t add = 0) const;
    void SaveWithNetTime(const std::string& key, std::int64_t add) const { SaveWithCurrentTime(key, add); }
    void SaveWithSpecifiedValue(const std::string& key, std::int64_t moment) const;
    void AddToExist(const std::string& key, std::int64_t add) const;
    std::string StrLoad(const std::string& key) const;
    // The stored moment; the device's current time when nothing (or nothing readable) is stored.
    std::int64_t DTOLoad(const std::string& key) const;
    bool IsNetTimeMoreThanSavedValue(const std::string& key) const;
    bool IsCurrentTimeMoreThanSavedValue(const std::string& key) const;
    // Only the hours, minutes and seconds of the difference; none without the network time.
    std::optional<std::int64_t> GetTimeDifference(const std::string& key, bool isCurrentMore) const;
    std::optional<std::int64_t> ToDTONetTimeAsUnixTime() const;
    std::int64_t ToDTOCurrentTimeAsUnixTime() const;
    // The device's local time, and the stored close moment, as "YYYY-MM-DD HH:MM:SS".
    std::string CurrentTime() const;
    std::string OfflineDateTime() const;

    // Keeps the h/m/s components of a span and drops days and fractions of a second.
    static std::int64_t HoursMinutesSeconds(std::int64_t spanMillis);

    class Offline {
    public:
        static constexpr const char* OfflineTimeKey = SaveKeys::CloseTime;
        static void SaveQuitTimeForOfflineBonus();
        static std::int64_t LoadOfflineBonus();
        static void Hack_Rollback5Min();
    };

protected:
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    void Finish(const WebRequest& request);
    std::vector<std::unique_ptr<WebRequest>> fetches_;
    bool initialized_ = false;
};
