#pragma once

// Session events of the analytics service; an event sent by value is named by
// the value's name. Only game_start and game_end are sent by value.
enum class GPGevent {
    game_start = 0,
    game_end = 1,
    game_end_endless = 2,
    game_end_levels = 3,
    level_achieved = 4,
    unlocked_unit = 5,
    ad_shown_interstitial = 6,
    rewarded_shown = 7,
    banner_shown = 8,
};

inline const char* GPGeventName(GPGevent event) {
    switch (event) {
        case GPGevent::game_start: return "game_start";
        case GPGevent::game_end: return "game_end";
        case GPGevent::game_end_endless: return "game_end_endless";
        case GPGevent::game_end_levels: return "game_end_levels";
        case GPGevent::level_achieved: return "level_achieved";
        case GPGevent::unlocked_unit: return "unlocked_unit";
        case GPGevent::ad_shown_interstitial: return "ad_shown_interstitial";
        case GPGevent::rewarded_shown: return "rewarded_shown";
        case GPGevent::banner_shown: return "banner_shown";
    }
    return "game_start";
}
