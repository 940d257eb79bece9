#pragma once

// Keeps the stored "countryCode" up to date while the settings panel is
// around: once per stretch of being online it starts a geolocation lookup and,
// after a delay, stores the code the lookup has by then ("" when it has not
// answered). Offline nothing is asked and the stored code stays.
class CountryCodeRefresh {
public:
    // Re-checks reachability; when a lookup is started, its code is stored after delaySeconds.
    void Check(float delaySeconds);
    bool internet = false;
    bool internetIsChange = false;  // a lookup was started for this online stretch
    int lookupsStarted() const { return lookups_; }

private:
    int lookups_ = 0;
};
