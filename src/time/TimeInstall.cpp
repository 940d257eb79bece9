/*
 * Registers the time keeper's component type and gives scripts a field that reads it on demand.
 */
#include "time/TimeInstall.h"

#include "platform/engine/Engine.h"
#include "platform/engine/HttpDate.h"
#include "platform/engine/Installer.h"
#include "platform/headless/ScriptRunner.h"
#include "time/TimeManager.h"

void RegisterTimeTypes(ComponentRegistry& registry) { registry.Register<TimeManager>(); }

void InstallTime(Installer& app) {
    RegisterTimeTypes(app.engine().registry());
    app.AddScriptInstaller([](ScriptRunner& runner) {
        // The network time to the millisecond, e.g. "2026-01-01 10:00:02.500", or null while unknown.
        runner.AddStateField("netTime", [] {
            // The test comes first so that a run without a time keeper reports null instead of
            // calling Get.
            TimeManager* time = TimeManager::HasInstance() ? &TimeManager::Get() : nullptr;
            std::optional<std::int64_t> now = time ? time->ToDTONetTimeAsUnixTime() : std::nullopt;
            if (!now) return nlohmann::json(nullptr);
            char millis[8];
            // Adding 1000 keeps the result within 0 to 999 for moments before 1970: -1 gives 999.
            std::snprintf(millis, sizeof millis, ".%03d", static_cast<int>((*now % 1000 + 1000) % 1000));
            return nlohmann::json(HttpDate::CivilText(*now) + millis);
        });
    });
}
