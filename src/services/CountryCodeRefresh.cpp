/*
 * Starts one geolocation lookup per online stretch and copies its result into the preferences
 * after a delay. The flag internetIsChange carries the state between Check calls: being offline
 * clears it, the first online call sets it, and further online calls stop there.
 */
#include "services/CountryCodeRefresh.h"

#include <algorithm>
#include <cctype>

#include "game/base/CoroutineActions.h"
#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "services/GeolocationManager.h"
#include "services/NetworkSettings.h"

void CountryCodeRefresh::Check(float delaySeconds) {
    internet = Engine::Current().device().IsNetworkReachable();
    if (!internet) {
        internetIsChange = false;
        return;
    }
    if (internetIsChange) return;
    internetIsChange = true;
    // Without an endpoint (headless runs that name none) there is nothing to ask.
    const auto* settings = Engine::Current().Service<NetworkSettings>();
    if (!settings || settings->geolocationEndpoint.empty()) return;
    ++lookups_;
    GeolocationManager lookup;
    std::shared_ptr<GeolocationManager::GeoDataHandler> handler = lookup.GetIpGeoData();
    // The local GeolocationManager ends with this function, so the lambda holds the handler
    // itself. Testing answered() matters because CountryCode() gives "n/a" without an answer, and
    // that text would be stored in place of "".
    CoroutineActions::ExecuteAction(delaySeconds, [handler] {
        std::string code = handler->answered() ? handler->CountryCode() : "";
        std::string lower = code;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        Log::Info(lower);
        Engine::Current().preferences().SetString(SaveKeys::countryCode, code);
    });
}
