#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "home/home_types.h"

class Animator;
class ParticleSystem;
class RoomData;
class SceneObject;

// The locations of upgrade mode, their styles, and the upgrades themselves:
// a style's level rises for money or a rewarded video, its items go into the
// location's slots, and the location's slots pop, sparkle and present themselves.
class UpgradeLocationsManager : public Manager<UpgradeLocationsManager, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(UpgradeLocationsManager)
public:
    static constexpr int kGroups = 3;

    struct LocationStyleData {
        RoomEnum roomEnum = RoomEnum::Living;
        std::vector<std::string> styleAssets;  // as authored
        std::vector<RoomData*> styles;         // cell order
        SceneObject* go = nullptr;
        std::string locationSprite;
        // Found in go when the styles are bound: the animator and the sparkle
        // burst of each upgrade slot (first, second, third).
        std::array<std::vector<Animator*>, kGroups> upgradeAnims;
        std::array<std::vector<ParticleSystem*>, kGroups> buyPSs;
    };

    bool isDebug = false;
    std::vector<LocationStyleData> locationStyleDatas;
    int currentLocationNum = 0;

    // The room a location index stands for: 0 living, 1 bed, 2 bath, 3 car, 4 kitchen.
    static bool LocationRoom(int location, RoomEnum& out);

    void SetLocation(int num);
    void HideLocations();
    void UpgradeStyle(int loc, int num);
    void SelectStyle(int loc, int num, bool isBuy);
    bool IsCanBuyNewUgprade();
    LocationStyleData* EntryOf(RoomEnum room);
    // Binds the styles to the catalogue's records and finds the slots' animators; once.
    void BindStyles();

protected:
    void OnFirstFrame() override;

private:
    void CompleteUpgrade(RoomEnum room, int num);
    bool bound_ = false;
};
