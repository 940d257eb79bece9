#pragma once

#include <functional>
#include <string>

#include "game/base/Manager.h"

// The settings of the rate-the-app popup and its two store-side actions:
// opening the store page and the never-show mark.
class RateGame : public Manager<RateGame, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(RateGame)
public:
    std::string googlePlayBundleID = "com.tendrell.lullanox";
    int minStarsToSend = 4;
    // Run once when the popup has finished closing; nothing in the game sets it.
    std::function<void()> PopupClosed;

    void OpenUrl();
    static void NeverShowPopup();
};
