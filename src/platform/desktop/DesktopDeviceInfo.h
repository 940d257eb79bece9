#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/engine/DeviceInfo.h"

// The real desktop: locale from the environment, the system clock, and URLs
// opened with the desktop's opener. A manual clock replaces the system clock
// in headless runs so that a script always sees the same times.
class DesktopDeviceInfo : public DeviceInfo {
public:
    struct Options {
        std::optional<std::string> languageOverride;
        // When set, wall-clock time is this start plus the engine's unscaled time.
        std::optional<std::int64_t> manualClockStartMillis;
        std::function<double()> manualElapsedSeconds;
        bool openUrls = true;
        // When set, the network is reported so (headless runs: on until a script turns it off).
        std::optional<bool> networkReachable;
        // Where the advertising identifier is kept; none: the device has none.
        std::optional<std::filesystem::path> dataDirectory;
    };
    explicit DesktopDeviceInfo(Options options);
    // Headless runs start at the same moment every time (2026-01-01 00:00 UTC)
    // and follow the engine's unscaled time, so saves are repeatable; they open no URLs.
    static constexpr std::int64_t kHeadlessClockStart = 1767225600000;
    static Options Headless(std::optional<std::string> language);

    std::string LanguageTag() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string AppVersion() const override;
    std::string DeviceName() const override;  // the host's name
    bool IsNetworkReachable() const override;
    std::int64_t UnixMillis() const override;
    int LocalUtcOffsetSeconds() const override;
    bool OpenUrl(const std::string& url) override;
    // A random identifier of this install (never derived from the hardware).
    std::string AdvertisingIdentifier() override;

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void SetNetworkReachable(bool reachable) { options_.networkReachable = reachable; }
    // "ko_KR.UTF-8" -> "ko-KR"; "zh_TW" -> "zh-TW"; "C" and "POSIX" -> "en".
    static std::string TagFromLocale(const std::string& locale);

private:
    Options options_;
    std::vector<std::string> openedUrls_;
};
