/*
 * Holds the catalogue, its grouping by room and the rules that tie levels to rooms. Initialize
 * fills content_, and data and setDataAsAlreadyBuyed then point at items it holds, so those
 * pointers are good only while content_ keeps them. Ownership and selection are not members; they
 * live in the preference store.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "home/HomeContent.h"
#include "home/home_types.h"

class Level;

// The decoration catalogue and its stored state: which items the player owns,
// which item each slot shows, and whether a level offers the decoration menu.
class DecorBuyManager : public Manager<DecorBuyManager, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(DecorBuyManager)
public:
    // Names are listed without the "(Clone)" suffix, which the lookup adds.
    struct LevelsWithDecorBuy {
        RoomEnum roomEnum = RoomEnum::Living;
        std::vector<std::string> levelTemplates;  // template names
    };
    struct IndexesWithDecorBuy {
        RoomEnum roomEnum = RoomEnum::Living;
        std::vector<int> levelIndexes;
    };
    struct RoomItems {
        RoomEnum roomEnum = RoomEnum::Living;
        std::vector<DecorData*> decorDatas;  // shop order
    };
    // The room means something only when isPresent is true.
    struct Result {
        bool isPresent = false;
        RoomEnum roomEnum = RoomEnum::Bath;
    };

    bool isDebug = false;
    // The three isUse switches work independently; when several rules match, template names win
    // over level indexes, and those over the level's own flag.
    bool isUseTemplateNames = false;
    std::vector<LevelsWithDecorBuy> levelsWithDecorBuy;
    bool isUseGlobalLevelIndex = false;
    std::vector<IndexesWithDecorBuy> indexesWithDecorBuy;
    bool isUseLevelBool = true;
    std::vector<RoomItems> data;
    std::vector<DecorData*> setDataAsAlreadyBuyed;
    std::string testDecor;  // item key for the developer aids
    RoomEnum testUI = RoomEnum::Living;

    void Initialize();
    const HomeContent& content() const { return content_; }
    DecorData* FindItem(const std::string& key) const { return content_.FindItem(key); }
    // Null when the room has no items or Initialize has not run.
    const RoomItems* ItemsOf(RoomEnum room) const;

    Result IsShouldShowDecorMenuForCurrentLevel(const Level* level) const;
    bool IsEnoughMoney(const DecorData& decorData) const;
    bool IsBuyed(const DecorData& decorData) const;
    void TryBuyDecor(DecorData& decorData);
    void BuyDecor(DecorData& decorData);
    void SetAsBuyed(DecorData& decorData);
    void SelectDecor(DecorData& decorData);
    void DeselectDecor(DecorData& decorData);

    void TestIsShouldShowUICurrentLevel() const;
    void TestDebugWhatIsBuyed() const;
    void TestBuy();
    void TestSelect();

private:
    HomeContent content_;
    bool initialized_ = false;
};
