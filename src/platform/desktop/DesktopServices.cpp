/*
 * Registers the desktop's reminder service with the engine and adds desktop-only commands to the
 * script runner. InstallDesktopServices first fills the notification center's options from the
 * engine's folders, then hands over the script part as a callback that takes the ScriptRunner. The
 * commands reach the device through the current engine each time they run, so no device pointer is
 * kept.
 */
#include "platform/desktop/DesktopServices.h"

#include <memory>

#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/headless/ScriptRunner.h"

namespace {
// Null when the engine runs on some other kind of device; both callers check for that.
DesktopDeviceInfo* Device() { return dynamic_cast<DesktopDeviceInfo*>(&Engine::Current().device()); }

void AddScriptCommands(ScriptRunner& runner) {
    runner.AddCommand("net", [](const ScriptRunner::Arguments& words, const std::string&, std::string& error) {
        // The command itself is words[0], so "net on" has two words; another count or value fails
        // with the usage text.
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return (error = "net on|off", false);
        DesktopDeviceInfo* device = Device();
        if (!device) return (error = "this device's network cannot be switched", false);
        device->SetNetworkReachable(words[1] == "on");
        return true;
    });
    // Headless runs open nothing; they record what they would have opened.
    runner.AddStateField("lastOpenedUrl", [] {
        DesktopDeviceInfo* device = Device();
        return nlohmann::json(device && !device->openedUrls().empty() ? device->openedUrls().back() : "");
    });
}
}  // namespace

void InstallDesktopServices(Installer& installer) {
    Engine& engine = installer.engine();
    DesktopNotificationCenter::Options reminders;
    reminders.file = engine.dataDirectory() / DesktopNotificationCenter::kFileName;
    reminders.iconDirectory = engine.contentDirectory() / "sprites" / "icons";
    // Tests and headless runs only record: they never leave timers behind on the desktop.
    reminders.useTimers = !installer.options().headless && DesktopNotificationCenter::TimersAvailable();
    engine.Provide<NotificationCenter>(std::make_unique<DesktopNotificationCenter>(reminders));
    installer.AddScriptInstaller([](ScriptRunner& runner) { AddScriptCommands(runner); });
}
