#pragma once

#include <string>
#include <vector>

#include "game/base/SaveKeys.h"

// One wardrobe item: an outfit (a whole woman model), a hair item or a hat
// (a piece attached to her head). Its asset name is its identity: every
// stored key and every lookup by name uses it.
struct DressData {
    std::string asset;
    std::string dressTemplate;    // outfit: the woman model; hair or hat: the piece
    std::string dressSprite;      // shop icon
    int price = 0;                // > 0: bought for money; <= 0: free or offered for a video
    bool isAdsReward = false;
    bool isLevelCompleteReward = false;
    int needLevel = 0;            // week from which a hair item or hat can be chosen
    bool isGift = false;          // authored mark only
    std::string giftDressSprite;  // the gift offer's picture
    int giftNum = 0;              // the number of the gift offer text
    int giftWeekNum = 0;          // authored mark only
    std::vector<std::string> names;  // shown name, nine languages

    static constexpr const char* kDefaultName = "Default";

    // The stored choice of outfit is this one.
    bool IsSelected() const;
    // The outfit is owned. The outfit worn before any choice is everyone's,
    // so the player can always go back to it.
    bool IsBuyed() const;
    // The shown name in the current language; the asset name when none is authored.
    std::string Name() const;

    void UI_Preview() const;
    void UI_Select() const;

    static std::string BuyedKey(const std::string& asset) { return SaveKeys::dressBoughtPrefix + asset + "_buyed"; }
};
