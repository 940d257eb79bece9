#include "services/ServicesInstall.h"

#include <memory>

#include "platform/engine/Installer.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/JsonLinesAnalyticsSdk.h"
#include "platform/sdk/JsonLinesAttributionSdk.h"
#include "services/MyAnalytics.h"
#include "services/MyAttribution.h"
#include "services/MyInstallTracker.h"

void InstallServices(Installer& app) {
    RegisterServicesTypes(app.engine().registry());
    ProvideServicesSdks(app.engine());
    app.AddContentCheck([](const std::filesystem::path& content, std::vector<std::string>& errors) {
        auto found = CheckServicesContent(content);
        errors.insert(errors.end(), found.begin(), found.end());
    });
}

void RegisterServicesTypes(ComponentRegistry& registry) {
    registry.Register<MyAnalytics>();
    registry.Register<MyAttribution>();
    registry.Register<MyInstallTracker>();
}

void ProvideServicesSdks(Engine& engine) {
    // Headless and desktop runs both record to files, so scripts can read them.
    const auto& data = engine.dataDirectory();
    engine.Provide<AnalyticsSdk>(
        std::make_unique<JsonLinesAnalyticsSdk>(engine, data / JsonLinesAnalyticsSdk::kFileName));
    engine.Provide<AttributionSdk>(
        std::make_unique<JsonLinesAttributionSdk>(engine, data / JsonLinesAttributionSdk::kFileName));
}

std::vector<std::string> CheckServicesContent(const std::filesystem::path& assets) {
    return MyAttribution::CheckContent(assets);
}
