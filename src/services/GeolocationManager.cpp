/*
 * Asks the IP geolocation endpoint once per manager and keeps the answer in a shared handler.
 * GetIpGeoData creates the handler and starts the request, a scheduled task polls it, and Finish
 * parses the body and drops the request. A handler's "n/a" code means that nothing has been
 * parsed, be it too early or after a failure.
 */
#include "services/GeolocationManager.h"

#include <nlohmann/json.hpp>

#include "game/base/CoroutineActions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebClient.h"
#include "services/NetworkSettings.h"

namespace {
EngineStatic<bool> ready;
// 64u << 10 is 65536 bytes.
constexpr std::size_t kMaxAnswerBytes = 64u << 10;

std::optional<std::string> Field(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
}  // namespace

// Defined here, where WebRequest is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete the request.
GeolocationManager::GeoDataHandler::GeoDataHandler() = default;
GeolocationManager::GeoDataHandler::~GeoDataHandler() = default;

std::string GeolocationManager::GeoDataHandler::Country() const {
    return data_ && data_->country ? *data_->country : "n/a";
}

std::string GeolocationManager::GeoDataHandler::CountryCode() const {
    // GDPRManager keeps waiting while the code is "n/a", so an answer that lacks a code has to
    // give "" or that wait would run until its timeout.
    if (!data_) return "n/a";
    return data_->countryCode.value_or("");
}

std::string GeolocationManager::Country() const { return _geoData ? _geoData->Country() : "n/a"; }
std::string GeolocationManager::CountryCode() const { return _geoData ? _geoData->CountryCode() : ""; }
bool GeolocationManager::IsReady() { return ready.Get(); }

std::optional<GeolocationManager::GeoDataInternal> GeolocationManager::Parse(const std::string& body) {
    // With exceptions switched off, malformed text yields a discarded value, which is no object
    // and so ends in nullopt just as a JSON array does.
    auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    return GeoDataInternal{Field(document, "country"), Field(document, "countryCode")};
}

std::shared_ptr<GeolocationManager::GeoDataHandler> GeolocationManager::GetIpGeoData() {
    if (_geoData) return _geoData;
    _geoData = std::make_shared<GeoDataHandler>();
    const auto* settings = Engine::Current().Service<NetworkSettings>();
    WebClient* client = Engine::Current().Service<WebClient>();
    if (!settings || settings->geolocationEndpoint.empty() || !client) {
        Finish(*_geoData);
        return _geoData;
    }
    WebRequest::Options options;
    options.timeoutMillis = kTimeoutMillis;
    options.maxBodyBytes = kMaxAnswerBytes;
    _geoData->request_ = client->Get(settings->GeolocationUrl(), options);
    std::shared_ptr<GeoDataHandler> handler = _geoData;
    CoroutineActions::WaitForConditionAndDoAction([handler] { return handler->request_->Poll(); },
                                                  [handler] { Finish(*handler); });
    return _geoData;
}

void GeolocationManager::Finish(GeoDataHandler& handler) {
    handler.finished_ = true;
    // Moved into a local so the request is freed on return while the handler lives on. It is null
    // when no request was started; the handler is then finished but unanswered.
    std::unique_ptr<WebRequest> request = std::move(handler.request_);
    if (request && request->response().ok()) handler.data_ = Parse(request->response().body);
    if (!handler.data_) {
        Log::Info("Internet is disabled");
        return;
    }
    ready.Get() = true;
}
