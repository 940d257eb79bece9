#pragma once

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
    switch (window) {
        case WindowEnum::None: return "None";
        case WindowEnum::GameOver: return "GameOver";
        case WindowEnum::EndWeek: return "EndWeek";
        case WindowEnum::SpecialLevelOffer: return "SpecialLevelOffer";
        case WindowEnum::GiftOffer: return "GiftOffer";
        case WindowEnum::BabyName: return "BabyName";
        case WindowEnum::OfferRestartGame: return "OfferRestartGame";
        case WindowEnum::RateUs: return "RateUs";
    }
    return "None";
}

// The language index: every per-language list of strings is in this order.
constexpr int kLanguageCount = 9;
