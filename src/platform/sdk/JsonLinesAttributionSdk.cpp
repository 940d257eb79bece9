/*
 * Appends time-stamped attribution records to a JSON lines file until a forget-me record replaces
 * them. The constructor looks for that record, and forgotten_ then stops each write method at its
 * first check. Events also need an earlier Start with a non-empty app token.
 */
#include "platform/sdk/JsonLinesAttributionSdk.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

JsonLinesAttributionSdk::JsonLinesAttributionSdk(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file), "attribution") {
    forgotten_ = ReadForgotten();
}

bool JsonLinesAttributionSdk::ReadForgotten() const {
    for (const nlohmann::json& record : file_.Records()) {
        // Only a true written by ForgetMe counts; any other value is not ours.
        auto forgotten = record.find("forgotten");
        if (forgotten != record.end() && forgotten->is_boolean() && forgotten->get<bool>()) return true;
    }
    return false;
}

nlohmann::ordered_json JsonLinesAttributionSdk::Stamped(const char* key, nlohmann::ordered_json value) const {
    nlohmann::ordered_json record;
    // ordered_json keeps insertion order, so the key comes before "t" in the line.
    record[key] = std::move(value);
    record["t"] = engine_.device().UnixMillis();
    return record;
}

void JsonLinesAttributionSdk::Start(const AttributionConfig& config) {
    if (config.appToken.empty()) {
        Log::Error("The attribution service was not started: the app token is empty");
        return;
    }
    config_ = config;
}

void JsonLinesAttributionSdk::TrackEvent(const std::string& eventId) {
    if (!IsStarted() || forgotten_) return;
    file_.Append(Stamped("event", eventId));
}

void JsonLinesAttributionSdk::ForgetMe() {
    if (forgotten_) return;
    // Set before the write, so this run records nothing more even if the write fails.
    forgotten_ = true;
    file_.Replace(Stamped("forgotten", true));
}

void JsonLinesAttributionSdk::DisableThirdPartySharing() {
    // Unlike TrackEvent this needs no Start, so an early refusal is still recorded.
    if (forgotten_) return;
    file_.Append(Stamped("thirdPartySharing", false));
}
