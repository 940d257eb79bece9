/*
 * Writes app events as JSON lines once initialisation has completed. Init notes the frame of the
 * request, and Poll, run by the frame hook, turns the service on at a later frame and runs the
 * waiting callbacks. Until then events are dropped, not queued.
 */
#include "platform/sdk/JsonLinesAnalyticsSdk.h"

#include "platform/engine/Engine.h"

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file), "analytics") {
    hook_ = engine_.AddFrameHook([this] { Poll(); });
}

JsonLinesAnalyticsSdk::~JsonLinesAnalyticsSdk() { engine_.RemoveFrameHook(hook_); }

void JsonLinesAnalyticsSdk::Init(std::function<void()> onInitialized) {
    if (onInitialized) pendingCallbacks_.push_back(std::move(onInitialized));
    // The first request's frame is kept, so repeated calls do not push the completion back.
    if (!initRequestedFrame_) initRequestedFrame_ = engine_.clock().frameCount();
}

void JsonLinesAnalyticsSdk::Poll() {
    // A request made on frame 10 is passed over on frame 10 and answered on frame 11.
    if (!initRequestedFrame_ || engine_.clock().frameCount() <= *initRequestedFrame_) return;
    initialized_ = true;
    initRequestedFrame_.reset();
    // A callback may ask again; that request waits for a later frame.
    auto callbacks = std::move(pendingCallbacks_);
    pendingCallbacks_.clear();
    for (auto& callback : callbacks) callback();
}

void JsonLinesAnalyticsSdk::ActivateApp() {
    if (!initialized_) return;
    nlohmann::ordered_json line;
    line["activate"] = true;
    Append(std::move(line));
}

void JsonLinesAnalyticsSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                        const Parameters& parameters) {
    if (!initialized_) return;
    nlohmann::ordered_json line;
    line["event"] = name;
    if (valueToSum) line["valueToSum"] = *valueToSum;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // If a key occurs twice, the later text wins.
    for (const auto& [key, text] : parameters) params[key] = text;
    line["params"] = std::move(params);
    Append(std::move(line));
}

void JsonLinesAnalyticsSdk::Append(nlohmann::ordered_json line) {
    // Added last, and ordered_json keeps insertion order, so the time ends each line.
    line["t"] = engine_.device().UnixMillis();
    file_.Append(line);
}
