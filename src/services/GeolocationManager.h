#pragma once

#include <memory>
#include <optional>
#include <string>

class WebRequest;

// The device's country from the IP geolocation endpoint's "/json/" answer.
// The request runs on the web client's worker; a task of the scheduler polls
// it every frame and parses the answer on the main thread.
class GeolocationManager {
public:
    static constexpr long kTimeoutMillis = 10000;

    struct GeoDataInternal {
        std::optional<std::string> country;
        std::optional<std::string> countryCode;
    };
    // One lookup; shared with the polling task so it outlives a manager that goes away.
    class GeoDataHandler {
    public:
        GeoDataHandler();
        ~GeoDataHandler();
        // "n/a" while no answer was parsed; the answer's field otherwise ("" when it had none).
        std::string Country() const;
        std::string CountryCode() const;
        bool finished() const { return finished_; }
        bool answered() const { return data_.has_value(); }

    private:
        friend class GeolocationManager;
        std::unique_ptr<WebRequest> request_;
        std::optional<GeoDataInternal> data_;
        bool finished_ = false;
    };

    // Starts the lookup on the first call; later calls return the same handler.
    std::shared_ptr<GeoDataHandler> GetIpGeoData();
    // "" (code) or "n/a" (country) before any lookup was started.
    std::string Country() const;
    std::string CountryCode() const;
    // Set once any lookup of this run has succeeded.
    static bool IsReady();
    // The two fields of an answer's body; none when the body is not a JSON object.
    static std::optional<GeoDataInternal> Parse(const std::string& body);

private:
    static void Finish(GeoDataHandler& handler);
    std::shared_ptr<GeoDataHandler> _geoData;
};
