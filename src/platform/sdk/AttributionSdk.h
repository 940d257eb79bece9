#pragma once

#include <string>

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warning, Error, Suppress };

// How the attribution service is started.
struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
};

// The install-attribution service: started with the game's app token, it
// tracks named events and honours the player's privacy requests.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    // Events before the start, or after a forget-me request, are dropped.
    virtual void TrackEvent(const std::string& eventId) = 0;
    // Erases what the service holds about this device; it stays silent afterwards.
    virtual void ForgetMe() = 0;
    virtual void DisableThirdPartySharing() = 0;
};
