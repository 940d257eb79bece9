#pragma once

#include "platform/engine/EnumName.h"

// The windows that may follow the end of a talk, in the order of their values.
enum class WindowEnum {
    None = 0,
    GameOver = 1,
    EndWeek = 2,
    SpecialLevelOffer = 3,
    GiftOffer = 4,
    BabyName = 5,
    OfferRestartGame = 6,
    RateUs = 7,
};

inline const char* WindowName(WindowEnum window) {
    static constexpr const char* kNames[] = {"None",      "GameOver", "EndWeek",          "SpecialLevelOffer",
                                             "GiftOffer", "BabyName", "OfferRestartGame", "RateUs"};
    return EnumName(window, kNames);
}

// The language index: every per-language list of strings is in this order.
constexpr int kLanguageCount = 9;
