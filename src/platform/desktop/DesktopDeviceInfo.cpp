/*
 * Answers questions about the machine from environment variables, system files and system calls,
 * with plain fallbacks where a source gives nothing. Options can fix the language, clock or
 * network answer, and those are tested before the system is asked. Facts are read at each call and
 * not cached here; the state that changes is the network override and the list of opened URLs.
 */
#include "platform/desktop/DesktopDeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/desktop/AdvertisingId.h"
#include "platform/desktop/ChildProcess.h"
#include "platform/desktop/NetworkReachability.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

DesktopDeviceInfo::DesktopDeviceInfo(Options options) : options_(std::move(options)) {}

DesktopDeviceInfo::Options DesktopDeviceInfo::Headless(std::optional<std::string> language) {
    Options options;
    options.languageOverride = std::move(language);
    options.manualClockStartMillis = kHeadlessClockStart;
    // The engine is looked up at each call, so the device can be made before it exists. Until then
    // the elapsed time is 0 and the clock stands at its start.
    options.manualElapsedSeconds = [] { return Engine::HasCurrent() ? Engine::Current().clock().unscaledTime() : 0.0; };
    options.openUrls = false;
    options.networkReachable = true;
    return options;
}

std::string DesktopDeviceInfo::TagFromLocale(const std::string& locale) {
    // Cuts off the encoding and modifier: "sr_RS@latin" becomes "sr_RS" and then "sr-RS".
    // "C.UTF-8" is cut to "C" and so gives "en".
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en";
    for (char& c : tag)
        if (c == '_') c = '-';
    return tag;
}

std::string DesktopDeviceInfo::LanguageTag() const {
    if (options_.languageOverride) return *options_.languageOverride;
    // The first variable with a value wins, and an empty one counts as unset. With LC_ALL empty
    // and LANG at "ko_KR.UTF-8" the result is "ko-KR".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return TagFromLocale(value);
    }
    return "en";
}

std::string DesktopDeviceInfo::Model() const {
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    if (product && std::getline(product, name) && !name.empty()) return name;
    return "Desktop";
}

std::string DesktopDeviceInfo::OperatingSystem() const {
    utsname info{};
    if (uname(&info) != 0) return "Linux";
    return std::string(info.sysname) + " " + info.release;
}

std::string DesktopDeviceInfo::AppVersion() const { return TENDRELL_VERSION; }

std::string DesktopDeviceInfo::DeviceName() const {
    char host[256] = {};
    // The buffer starts zeroed and its last byte is held back, so the name ends in a null even if
    // it is cut short.
    return gethostname(host, sizeof host - 1) == 0 ? host : "";
}

bool DesktopDeviceInfo::IsNetworkReachable() const {
    if (options_.networkReachable) return *options_.networkReachable;
    return NetworkReachability::HasDefaultRoute();
}

std::int64_t DesktopDeviceInfo::UnixMillis() const {
    if (options_.manualClockStartMillis) {
        // After 2.5 seconds a start of 1767225600000 gives 1767225602500. Without an elapsed-time
        // function the clock stands still.
        double elapsed = options_.manualElapsedSeconds ? options_.manualElapsedSeconds() : 0.0;
        return *options_.manualClockStartMillis + static_cast<std::int64_t>(elapsed * 1000.0);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int DesktopDeviceInfo::LocalUtcOffsetSeconds() const {
    // A manual clock is read as UTC, so scripted runs do not depend on the machine's time zone.
    if (options_.manualClockStartMillis) return 0;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

bool DesktopDeviceInfo::OpenUrl(const std::string& url) {
    // Recorded before the setting is tested, so a run that opens nothing still lists the URL and
    // reports success.
    openedUrls_.push_back(url);
    Log::Info("Opening " + url);
    if (!options_.openUrls) return true;
    // The URL is passed as one argument, never through a shell.
    return ChildProcess::Start({"xdg-open", url}) > 0;
}

std::string DesktopDeviceInfo::AdvertisingIdentifier() {
    return options_.dataDirectory ? AdvertisingId::Get(*options_.dataDirectory) : "";
}
