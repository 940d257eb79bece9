#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Facts about the device and the few things the game asks of its desktop.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    // A language tag such as "en-US", "ko", "zh-Hant" or "pt-BR".
    virtual std::string LanguageTag() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string AppVersion() const = 0;
    // The name the owner gave the device; empty where it has none.
    virtual std::string DeviceName() const { return ""; }
    virtual bool IsNetworkReachable() const = 0;

    // Wall-clock time: milliseconds since 1970 in UTC, and the local offset.
    virtual std::int64_t UnixMillis() const = 0;
    virtual int LocalUtcOffsetSeconds() const = 0;

    virtual bool OpenUrl(const std::string& url) = 0;
    // The advertising identifier of this install; empty where the device has none.
    virtual std::string AdvertisingIdentifier() { return ""; }
};
