#pragma once

#include <filesystem>
#include <string>

// The desktop's advertising identifier: a random identifier made once per
// install and kept in the data folder, never derived from the hardware. The
// player resets it with `tendrell --reset-advertising-id`.
class AdvertisingId {
public:
    static constexpr const char* kFileName = "advertising-id";

    // The stored identifier, made (and stored) when there is none or it is unreadable.
    static std::string Get(const std::filesystem::path& dataDirectory);
    // A new identifier replaces the old one; returns it.
    static std::string Reset(const std::filesystem::path& dataDirectory);
    // A random version-4 UUID in lower-case hex.
    static std::string NewIdentifier();
    static bool IsWellFormed(const std::string& identifier);
};
