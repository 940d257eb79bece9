/*
 * Builds reminders from loaded texts and passes them to the platform's notification center.
 * Leaving the game schedules a set and stores a flag of 1; Initialize, at a later launch, reads
 * that flag to know that pending reminders must be cancelled. Schedule only computes the list, so
 * it can be called without a center.
 */
#include "services/MyNotifications.h"

#include <algorithm>
#include <cmath>

#include "localization/LocalizationDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HttpDate.h"
#include "platform/engine/Log.h"
#include "platform/engine/NotificationCenter.h"

namespace {
NotificationCenter* Center() { return Engine::Current().Service<NotificationCenter>(); }

}  // namespace

void MyNotifications::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    isNotifiSet = false;
    // Data that is already present is kept. Load may return good records along with errors, so the
    // errors are logged and the good reminders are still used.
    if (notificationData.empty()) {
        std::vector<std::string> errors;
        notificationData = NotificationData::Load(Engine::Current().contentDirectory(), errors);
        for (const std::string& error : errors) Log::Error(error);
    }
    InitializeAndroid();
    PreferenceStore& store = Engine::Current().preferences();
    if (store.GetInt(kFlagKey, 0) == 1) {
        if (NotificationCenter* center = Center()) center->CancelAll();
        store.SetInt(kFlagKey, 0);
    }
}

void MyNotifications::InitializeAndroid() {
    if (NotificationCenter* center = Center())
        center->RegisterChannel({kChannel, "Default Channel", "Generic notifications", NotificationImportance::High});
}

double MyNotifications::DelayHours(NotificationData::NotifcationType type) const {
    // checkYourChild comes first, then the mother: the table's order is not the enum's.
    static constexpr int kIntervalOf[] = {1, 0, 2, 3};
    // checkYourMom (0) takes slot 1, 4 hours by default, and checkYourChild (1) takes slot 0, 2
    // hours.
    std::size_t index = static_cast<std::size_t>(kIntervalOf[static_cast<int>(type)]);
    static constexpr double kDefaults[] = {2.0, 4.0, 8.0, 24.0};
    // A short list falls back slot by slot: with only two intervals authored, childGrowing still
    // waits 8 hours.
    return index < intervals.size() ? intervals[index] : kDefaults[index];
}

std::vector<ScheduledNotification> MyNotifications::Schedule(std::int64_t localMillis, int language) const {
    // An out-of-range language takes the nearest valid index, 0 or 8, so the text arrays are never
    // read past their ends.
    std::size_t lang =
        static_cast<std::size_t>(std::clamp(language, 0, static_cast<int>(NotificationData::kLanguages) - 1));
    std::vector<ScheduledNotification> scheduled;
    for (const NotificationData& data : notificationData) {
        double minutes = DelayHours(data.type) * 60.0;
        std::int64_t fire = localMillis + static_cast<std::int64_t>(std::llround(minutes * 60000.0));
        int hour = HttpDate::HourOf(fire);
        // Whole hours are compared, so 21:59 passes and 22:00 does not. Leaving at 18:30 with the
        // default intervals keeps the reminders at 20:30 and at 18:30 the next day, and drops
        // those at 22:30 and 02:30.
        if (hour > 21 || hour < 11) continue;
        scheduled.push_back({data.title[lang], data.description[lang], data.smallIconId, data.largeIconId, kChannel,
                             HttpDate::CivilText(fire)});
    }
    return scheduled;
}

void MyNotifications::SetDataAndroid() {
    if (isNotifiSet) return;
    Log::Info("Set notifications timer");
    NotificationCenter* center = Center();
    if (center) center->CancelAll();
    DeviceInfo& device = Engine::Current().device();
    // Schedule expects wall time, so the offset is added here: 7200 seconds adds 7,200,000 ms.
    std::int64_t local = device.UnixMillis() + static_cast<std::int64_t>(device.LocalUtcOffsetSeconds()) * 1000;
    if (center)
        for (const ScheduledNotification& notification : Schedule(local, LocalizationDatabase::GlobalLanguageNum()))
            center->Send(notification);
    Engine::Current().preferences().SetInt(kFlagKey, 1);
    isNotifiSet = true;
}

void MyNotifications::OnPause(bool paused) {
    if (paused) SetDataAndroid();
}

void MyNotifications::OnQuit() { SetDataAndroid(); }
