/*
 * Runs the locations of upgrade mode: shows one at a time, raises a style's level and sets off the
 * motion of the location's slots. Styles are bound once, on first need, and the other calls work
 * on those entries. A purchase goes from UpgradeStyle through RoomData::BuyNextUpgrade to
 * CompleteUpgrade, which ends in SelectStyle. Two numberings meet here: UpgradeStyle takes a
 * location index, while the path after it carries the RoomEnum, so index 1 is Bed but enum value 1
 * is Kitchen.
 */
#include "home/UpgradeLocationsManager.h"

#include "ads/AdsManager.h"
#include "game/base/DLog.h"
#include "home/DecorBuyManager.h"
#include "home/RoomData.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/widgets/Animator.h"
#include "ui/audio/Haptics.h"

namespace {
// The position is the location index and differs from the enum's own order: index 4 gives Kitchen,
// whose value is 1. Reordering this list would send a location's upgrades to another room.
constexpr RoomEnum kLocationRooms[] = {RoomEnum::Living, RoomEnum::Bed, RoomEnum::Bath, RoomEnum::Car,
                                       RoomEnum::Kitchen};
// Position g fills group g of upgradeAnims and buyPSs. The names must match objects below the
// location, since a slot that is not found leaves its group empty.
constexpr const char* kSlotNames[] = {"Decor_first", "Decor_second", "Decor_third"};
}  // namespace

bool UpgradeLocationsManager::LocationRoom(int location, RoomEnum& out) {
    if (location < 0 || location >= static_cast<int>(std::size(kLocationRooms))) return false;
    out = kLocationRooms[location];
    return true;
}

void UpgradeLocationsManager::OnFirstFrame() {
    BindStyles();
    // The locations are built with the scene so their decorations read the slots; they show only in upgrade mode.
    HideLocations();
}

// EntryOf and IsCanBuyNewUgprade call this as well, so the styles are there even when asked for
// before the first frame.
void UpgradeLocationsManager::BindStyles() {
    if (bound_) return;
    bound_ = true;
    DecorBuyManager* decor = DecorBuyManager::Find();
    for (LocationStyleData& entry : locationStyleDatas) {
        entry.styles.clear();
        for (const std::string& asset : entry.styleAssets) {
            RoomData* style = decor ? decor->content().FindStyle(asset) : nullptr;
            if (!style) {
                Log::Error("Upgrade location " + std::string(RoomName(entry.roomEnum)) + " names no style " + asset);
                // A missing style takes no place in the list: styles holds no null, and the cells
                // after it move down by one index.
                continue;
            }
            entry.styles.push_back(style);
        }
        if (!entry.go) continue;
        for (int g = 0; g < kGroups; ++g) {
            entry.upgradeAnims[g].clear();
            entry.buyPSs[g].clear();
            SceneObject* slot = entry.go->FindDescendant(kSlotNames[g]);
            if (!slot) continue;
            // A group gets at most one animator and one burst; CompleteUpgrade pairs them by
            // index.
            if (auto* animator = slot->GetComponent<Animator>()) entry.upgradeAnims[g].push_back(animator);
            if (auto* burst = slot->GetComponentInChildren<ParticleSystem>(true)) entry.buyPSs[g].push_back(burst);
        }
    }
}

UpgradeLocationsManager::LocationStyleData* UpgradeLocationsManager::EntryOf(RoomEnum room) {
    BindStyles();
    for (LocationStyleData& entry : locationStyleDatas)
        if (entry.roomEnum == room) return &entry;
    return nullptr;
}

// num is a position in locationStyleDatas; one outside the list hides them all.
void UpgradeLocationsManager::SetLocation(int num) {
    if (isDebug) DLog::DPrintAutoColor("SetLocation " + std::to_string(num), DLog::green);
    currentLocationNum = num;
    for (int i = 0; i < static_cast<int>(locationStyleDatas.size()); ++i)
        if (SceneObject* go = locationStyleDatas[i].go) go->SetActive(i == num);
}

void UpgradeLocationsManager::HideLocations() {
    for (LocationStyleData& entry : locationStyleDatas)
        if (entry.go) entry.go->SetActive(false);
}

void UpgradeLocationsManager::UpgradeStyle(int loc, int num) {
    RoomEnum room = RoomEnum::Living;
    LocationStyleData* entry = LocationRoom(loc, room) ? EntryOf(room) : nullptr;
    if (!entry || num < 0 || num >= static_cast<int>(entry->styles.size())) {
        // An unknown location or cell buys nothing, but the press is still felt.
        Haptics::MediumImpact();
        return;
    }
    RoomData& style = *entry->styles[num];
    // Captures only the room and the cell and looks the manager up when it runs, so it holds no
    // pointer to this object.
    auto complete = [room, num] {
        if (UpgradeLocationsManager* manager = UpgradeLocationsManager::Find()) manager->CompleteUpgrade(room, num);
    };
    // The car takes three steps in one press; each step pays its own price at the level the previous one reached.
    int steps = room == RoomEnum::Car ? 3 : 1;
    bool raised = false;
    // The call stands left of the || so that a step already raised does not keep the next ones
    // from running.
    for (int i = 0; i < steps; ++i) raised = style.BuyNextUpgrade(complete) == RoomData::Step::Raised || raised;
    // One completion covers all steps raised here: a car going from level 0 to 3 pops its third
    // slot only.
    if (raised) CompleteUpgrade(room, num);
}

// num must not be negative; UpgradeStyle has checked that before buying. The level read below is
// already the raised one.
void UpgradeLocationsManager::CompleteUpgrade(RoomEnum room, int num) {
    LocationStyleData* entry = EntryOf(room);
    if (!entry || num >= static_cast<int>(entry->styles.size())) return;
    RoomData& style = *entry->styles[num];
    int level = style.CurrentUpgradeLevel();
    // Levels count from 1 and groups from 0, so level 1 pops group 0. A level outside 1 to 3 moves
    // no slot but is still logged.
    if (level >= 1 && level <= kGroups) {
        auto& animators = entry->upgradeAnims[level - 1];
        auto& bursts = entry->buyPSs[level - 1];
        for (std::size_t j = 0; j < animators.size(); ++j) {
            animators[j]->SetTrigger("IsScale");
            if (j < bursts.size() && bursts[j]) bursts[j]->Play();
        }
    }
    AdsManager::LogRewardComplete(PlacementTypes::upgrade_room, std::string(RoomName(room)) + "_" + style.styleName +
                                                                    "_level" + std::to_string(level));
    Haptics::MediumImpact();
    // With isBuy set, the first argument is read as the enum value, not as a location index.
    SelectStyle(static_cast<int>(room), num, true);
}

// isBuy also decides how loc is read: as a RoomEnum value after a purchase, otherwise as a
// location index. An unknown room or cell changes nothing.
void UpgradeLocationsManager::SelectStyle(int loc, int num, bool isBuy) {
    RoomEnum room = RoomEnum::Living;
    bool known = isBuy ? RoomFromInt(loc, room) : LocationRoom(loc, room);
    LocationStyleData* entry = known ? EntryOf(room) : nullptr;
    if (!entry || num < 0 || num >= static_cast<int>(entry->styles.size())) return;
    RoomData& style = *entry->styles[num];
    int level = style.CurrentUpgradeLevel();
    style.Select(1);
    auto play = [](std::vector<Animator*>& animators) {
        for (Animator* animator : animators) animator->SetTrigger("IsPlay");
    };
    if (isBuy) {
        if (level <= 2) play(entry->upgradeAnims[std::min(level + 1, 2)]);
        return;
    }
    // Presents the slots up to one past the level: level 0 plays one, level 1 two, and level 2 or
    // more all three.
    for (int g = 0; g < std::min(level + 1, 3); ++g) play(entry->upgradeAnims[g]);
}

bool UpgradeLocationsManager::IsCanBuyNewUgprade() {
    BindStyles();
    for (const LocationStyleData& entry : locationStyleDatas)
        for (const RoomData* style : entry.styles)
            if (style->IsHaveMoneyForUpgrade()) return true;
    return false;
}
