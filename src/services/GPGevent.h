#pragma once

#include "platform/engine/EnumName.h"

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
    static constexpr const char* kNames[] = {
        "game_start",     "game_end",      "game_end_endless",      "game_end_levels",
        "level_achieved", "unlocked_unit", "ad_shown_interstitial", "rewarded_shown",
        "banner_shown"};
    return EnumName(event, kNames);
}
