/*
 * Fills the remote fields of ABVariables from the text values of the variable service. One table
 * drives the work: a row ties a remote key to a field, a fallback text and a range, and
 * GetVariables walks the rows in order. A text is stored once it has parsed as a whole number and
 * lies in the range, so one bad value leaves the other fields unaffected.
 */
#include "ads/ads_types.h"

#include <charconv>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdk/RemoteVariables.h"

namespace {
struct RemoteKey {
    const char* key;
    // A pointer to member lets one loop write a different field for each row.
    std::int32_t ABVariables::*field;
    const char* fallback;
    // The sane range: a value outside it is a mistake or an attack (a huge
    // reward times a huge multiplier would overflow the money).
    std::int32_t min;
    // Both bounds are inclusive.
    std::int32_t max;
};

constexpr std::int32_t kDaySeconds = 86400;

// The read order of the remote keys.
constexpr RemoteKey kRemoteKeys[] = {
    {"ad_inter", &ABVariables::ad_inter, "1", 0, 1},
    {"ad_banner", &ABVariables::ad_banner, "1", 0, 1},
    {"ad_reward", &ABVariables::ad_reward, "1", 0, 1},
    {"native_ios_rateus", &ABVariables::native_ios_rateus, "0", 0, 1},
    {"rateus_show_week", &ABVariables::rateus_show_week, "3", 0, 1000},
    {"rv_inter_delay", &ABVariables::rv_inter_delay, "0", 0, kDaySeconds},
    {"ad_reward_frequency", &ABVariables::ad_reward_frequency, "60", 0, kDaySeconds},
    {"reward_amount", &ABVariables::reward_amount, "100", 0, ABVariables::kMaxRewardAmount},
    {"reward_ads_multiplier", &ABVariables::reward_ads_multiplier, "3", 1, ABVariables::kMaxRewardMultiplier},
};

// Decimal digits with an optional minus sign, within 32 bits, nothing else.
bool ParseDecimal(const std::string& text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    std::int32_t value = 0;
    // from_chars skips no spaces and takes no plus sign. For "12a" it reads 12 but stops before
    // the end, so the text is refused; "3000000000" exceeds 32 bits and comes back as an error.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return false;
    out = value;
    return true;
}
}  // namespace

void ABVariables::GetVariables(const RemoteVariables& service) {
    // These three have no row in the table, so the loop below leaves them alone.
    interstitial_timer = 15;
    min_level_interstitial = 1;
    progression = 1;
    for (const RemoteKey& remote : kRemoteKeys) {
        std::string text = service.GetString(remote.key, remote.fallback);
        std::int32_t value = 0;
        std::string problem;
        if (!ParseDecimal(text, value))
            problem = "is not a decimal integer";
        else if (value < remote.min || value > remote.max)
            problem = "is outside " + std::to_string(remote.min) + ".." + std::to_string(remote.max);
        if (problem.empty()) {
            // For reward_ads_multiplier, "5" lies in 1..100 and is stored, while "0" falls below 1
            // and leaves the field at its earlier value.
            this->*remote.field = value;
            continue;
        }
        Log::Warning(std::string("A/B variable ") + remote.key + ": \"" + text.substr(0, 40) + "\" " + problem +
                     "; it stays " + std::to_string(this->*remote.field));
    }
}
