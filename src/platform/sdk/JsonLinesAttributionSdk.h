#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/JsonLinesFile.h"

class Engine;

// The desktop attribution service: tracked events go as JSON lines to a file
// in the data directory, {"event": ID, "t": MS}; a refusal of partner sharing
// as {"thirdPartySharing": false, "t": MS}. A forget-me request replaces the
// file's records with {"forgotten": true, "t": MS}, and from then on, in this
// run and every later one, nothing more is recorded.
class JsonLinesAttributionSdk : public AttributionSdk {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    JsonLinesAttributionSdk(Engine& engine, std::filesystem::path file);

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return config_.has_value(); }
    void TrackEvent(const std::string& eventId) override;
    void ForgetMe() override;
    void DisableThirdPartySharing() override;

    bool forgotten() const { return forgotten_; }
    // The configuration it was started with, for checks; never logged.
    const std::optional<AttributionConfig>& config() const { return config_; }
    const std::filesystem::path& file() const { return file_.path(); }

private:
    bool ReadForgotten() const;
    nlohmann::ordered_json Stamped(const char* key, nlohmann::ordered_json value) const;

    Engine& engine_;
    JsonLinesFile file_;
    std::optional<AttributionConfig> config_;
    bool forgotten_ = false;
};
