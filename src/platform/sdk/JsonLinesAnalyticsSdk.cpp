#include "platform/sdk/JsonLinesAnalyticsSdk.h"

#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {
    hook_ = engine_.AddFrameHook([this] { Poll(); });
}

JsonLinesAnalyticsSdk::~JsonLinesAnalyticsSdk() { engine_.RemoveFrameHook(hook_); }

void JsonLinesAnalyticsSdk::Init(std::function<void()> onInitialized) {
    if (onInitialized) pendingCallbacks_.push_back(std::move(onInitialized));
    if (!initRequestedFrame_) initRequestedFrame_ = engine_.clock().frameCount();
}

void JsonLinesAnalyticsSdk::Poll() {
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
    line["t"] = engine_.device().UnixMillis();
    Append(std::move(line));
}

void JsonLinesAnalyticsSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                        const Parameters& parameters) {
    if (!initialized_) return;
    nlohmann::ordered_json line;
    line["event"] = name;
    if (valueToSum) line["valueToSum"] = *valueToSum;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, text] : parameters) params[key] = text;
    line["params"] = std::move(params);
    line["t"] = engine_.device().UnixMillis();
    Append(std::move(line));
}

void JsonLinesAnalyticsSdk::Append(nlohmann::ordered_json line) {
    std::ofstream out(file_, std::ios::app);
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (out) return;
    if (!writeFailureLogged_) Log::Error("Cannot write the analytics file " + file_.string());
    writeFailureLogged_ = true;
}
