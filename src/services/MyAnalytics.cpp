#include "services/MyAnalytics.h"

#include <cstdint>

#include "game/CoroutineActions.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
MyAnalytics* g_instance = nullptr;
std::uint64_t g_instanceGeneration = 0;
std::function<AnalyticsParameters()> g_standardParameters;

AnalyticsSdk* Sdk() { return Engine::Current().Service<AnalyticsSdk>(); }
}  // namespace

MyAnalytics* MyAnalytics::Instance() {
    return g_instanceGeneration == Engine::Generation() ? g_instance : nullptr;
}

void MyAnalytics::SetStandardParametersSource(std::function<AnalyticsParameters()> source) {
    g_standardParameters = std::move(source);
}

AnalyticsParameters MyAnalytics::Standard() { return g_standardParameters ? g_standardParameters() : AnalyticsParameters{}; }

void MyAnalytics::LogEvent(GPGevent event) { LogEvent(std::string(GPGeventName(event))); }

void MyAnalytics::LogEvent(const std::string& name) { Send(name, Standard()); }

void MyAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    for (const auto& [key, value] : parameters) Log::Info("key : " + key + ", value : " + AnalyticsValueText(value));
    AnalyticsParameters standard = Standard();
    Send(name, Combine({&standard, &parameters}));
}

void MyAnalytics::Send(const std::string& name, const AnalyticsParameters& parameters) {
    AnalyticsSdk* sdk = Sdk();
    if (!Instance() || !sdk || !sdk->IsInitialized()) return;
    AnalyticsSdk::Parameters texts;
    texts.reserve(parameters.size());
    for (const auto& [key, value] : parameters) texts.emplace_back(key, AnalyticsValueText(value));
    sdk->LogAppEvent(name, std::nullopt, texts);
}

void MyAnalytics::ActivateOrInitialize() {
    AnalyticsSdk* sdk = Sdk();
    if (!sdk) return;
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    // The service may be gone by the time it answers (the engine ended).
    sdk->Init([] {
        if (AnalyticsSdk* ready = Sdk()) ready->ActivateApp();
    });
}

void MyAnalytics::OnFirstFrame() {
    g_instance = this;
    g_instanceGeneration = Engine::Generation();
    ActivateOrInitialize();
    CoroutineActions::ExecuteAction(kGameStartDelay, [] { LogEvent(GPGevent::game_start); });
}

void MyAnalytics::OnPause(bool paused) {
    if (paused)
        LogEvent(GPGevent::game_end);
    else
        ActivateOrInitialize();
}

void MyAnalytics::OnDestroy() {
    if (Instance() == this) g_instance = nullptr;
}
