#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The social-network analytics service: it is initialised once per run and
// then takes named app events whose parameters arrive as text.
class AnalyticsSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the service; onInitialized runs on a later frame, once it is ready.
    virtual void Init(std::function<void()> onInitialized) = 0;
    // Reports that the app is in the foreground.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const Parameters& parameters) = 0;
};
