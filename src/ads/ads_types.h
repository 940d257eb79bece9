#pragma once

#include "platform/engine/EnumName.h"

#include <cstdint>

class RemoteVariables;

// Where a reward was earned; sent by name as "placement_type" with "rv_complete".
enum class PlacementTypes {
    premium_choice = 0,
    upgrade_room = 1,
    bonus_level = 2,
    premium_gift = 3,
    shop_skins = 4,
    week_reward = 5,
    levelend_replay = 6,
    level_skip = 7,
};

inline const char* PlacementTypeName(PlacementTypes placement) {
    static constexpr const char* kNames[] = {"premium_choice", "upgrade_room", "bonus_level",     "premium_gift",
                                             "shop_skins",     "week_reward",  "levelend_replay", "level_skip"};
    return EnumName(placement, kNames);
}

// Why a rewarded video the player asked for paid nothing.
enum class RewardMiss {
    NotReady,      // none was loaded
    FailedToShow,  // the video could not play
    ClosedEarly,   // closed before the reward
};

// The remote A/B values that tune ads and rewards, holding their defaults
// until the variable service delivers. Three are not remote: every read sets
// interstitial_timer, min_level_interstitial and progression to fixed values.
class ABVariables {
public:
    // The largest remote reward and multiplier taken; their product fits an int.
    static constexpr std::int32_t kMaxRewardAmount = 1000000;
    static constexpr std::int32_t kMaxRewardMultiplier = 100;

    std::int32_t ad_inter = 1;
    std::int32_t ad_banner = 1;
    std::int32_t ad_reward = 1;  // 0: every rewarded request is ignored
    std::int32_t interstitial_timer = 15;
    std::int32_t min_level_interstitial = 1;
    std::int32_t rv_inter_delay = 0;
    std::int32_t ad_reward_frequency = 60;
    std::int32_t reward_amount = 100;
    std::int32_t reward_ads_multiplier = 3;
    std::int32_t progression = 1;
    std::int32_t native_ios_rateus = 0;
    std::int32_t rateus_show_week = 3;

    // Reads every remote value (with its fallback) from the service. A value
    // that is not a decimal 32-bit integer, or is outside its sane range,
    // keeps the current one (logged).
    void GetVariables(const RemoteVariables& service);

    // Every field by name, in declared order, for reports and tests.
    template <class Visit>
    void ForEach(Visit visit) const {
        visit("ad_inter", ad_inter);
        visit("ad_banner", ad_banner);
        visit("ad_reward", ad_reward);
        visit("interstitial_timer", interstitial_timer);
        visit("min_level_interstitial", min_level_interstitial);
        visit("rv_inter_delay", rv_inter_delay);
        visit("ad_reward_frequency", ad_reward_frequency);
        visit("reward_amount", reward_amount);
        visit("reward_ads_multiplier", reward_ads_multiplier);
        visit("progression", progression);
        visit("native_ios_rateus", native_ios_rateus);
        visit("rateus_show_week", rateus_show_week);
    }
};
