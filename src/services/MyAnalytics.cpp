/*
 * Turns game events into text key-value pairs and hands them to the current engine's analytics
 * service. The LogEvent overloads are static and meet in Send, which needs both a registered
 * instance and an initialised service. The instance pointer and the source of standard parameters
 * live in per-engine state, not in the component.
 */
#include "services/MyAnalytics.h"

#include <cstdint>

#include "game/base/CoroutineActions.h"
#include "platform/engine/EngineStatic.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
// The statics of the wrapper, reset with every engine.
struct Globals {
    MyAnalytics* instance = nullptr;
    std::function<AnalyticsParameters()> standardParameters;
};

Globals& G() {
    static EngineStatic<Globals> globals;
    return globals.Get();
}

AnalyticsSdk* Sdk() { return Engine::Current().Service<AnalyticsSdk>(); }
}  // namespace

MyAnalytics* MyAnalytics::Instance() { return G().instance; }

void MyAnalytics::SetStandardParametersSource(std::function<AnalyticsParameters()> source) {
    G().standardParameters = std::move(source);
}

AnalyticsParameters MyAnalytics::Standard() {
    auto& source = G().standardParameters;
    return source ? source() : AnalyticsParameters{};
}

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

// The instance is registered first because Send refuses events without one. The delayed action
// captures nothing, so it can run after this component is destroyed; Send then finds no instance
// and drops the event.
void MyAnalytics::OnFirstFrame() {
    G().instance = this;
    ActivateOrInitialize();
    CoroutineActions::ExecuteAction(kGameStartDelay, [] { LogEvent(GPGevent::game_start); });
}

// Coming back activates the service if it is initialised and otherwise tries Init again, so an
// earlier failed start gets another chance.
void MyAnalytics::OnPause(bool paused) {
    if (paused)
        LogEvent(GPGevent::game_end);
    else
        ActivateOrInitialize();
}

void MyAnalytics::OnDestroy() {
    // The comparison keeps a component that was already replaced from wiping its successor's
    // registration.
    if (Instance() == this) G().instance = nullptr;
}
