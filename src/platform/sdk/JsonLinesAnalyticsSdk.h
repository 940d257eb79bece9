#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/JsonLinesFile.h"

class Engine;

// The desktop analytics service: every app event goes as one JSON line to a
// file in the data directory, {"event": NAME, "params": {KEY: TEXT}, "t": MS},
// and an activation as {"activate": true, "t": MS}. Initialisation completes on
// the frame after the request, as a real service answers later.
class JsonLinesAnalyticsSdk : public AnalyticsSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    JsonLinesAnalyticsSdk(Engine& engine, std::filesystem::path file);
    ~JsonLinesAnalyticsSdk() override;
    JsonLinesAnalyticsSdk(const JsonLinesAnalyticsSdk&) = delete;
    JsonLinesAnalyticsSdk& operator=(const JsonLinesAnalyticsSdk&) = delete;

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const Parameters& parameters) override;

    const std::filesystem::path& file() const { return file_.path(); }

private:
    void Poll();
    void Append(nlohmann::ordered_json line);

    Engine& engine_;
    JsonLinesFile file_;
    int hook_ = 0;
    bool initialized_ = false;
    std::optional<std::int64_t> initRequestedFrame_;
    std::vector<std::function<void()>> pendingCallbacks_;
};
