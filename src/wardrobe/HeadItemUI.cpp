/*
 * Runs a hair or hat cell: it picks the one button that fits the item's state and turns clicks
 * into previews, purchases or a change of the worn item. Init binds the cell to a list index, and
 * the subclass hooks supply the item and the manager operations. Each click handler ends in
 * RefreshAll, so the cell is redrawn from the saved state.
 */
#include "wardrobe/HeadItemUI.h"

#include "ads/AdsManager.h"
#include "game/MainData.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/SceneObject.h"
#include "wardrobe/HairHatManager.h"
#include "wardrobe/SkinShopPanel.h"

void HeadItemUI::Init(int index, SkinShopPanel& panel) {
    skinShopPanel = &panel;
    // Has to be set before Item, which uses it as the list index.
    dressNum = index;
    dressData = Item();
    UpdateInfo();
    InitButtons();
}

void HeadItemUI::UpdateInfo() {
    if (!dressData) return;
    ResetLook();
    perviewFrame->SetActive(PreviewedItem() == dressData);
    bool owned = HairHatManager::IsBuyedHatHair(*dressData);
    if (IsSelectedItem(*dressData)) {
        ShowSelect(true);
    } else if (dressData->price <= 0 || owned) {
        // A free item goes behind the video button only if it is an ads reward, not a level reward
        // and not yet owned.
        if (dressData->isLevelCompleteReward || !dressData->isAdsReward || owned)
            ShowSelect(false);
        else
            adsBuyButton->sceneObject().SetActive(true);
    } else {
        buyButton->sceneObject().SetActive(true);
    }
    // With needLevel 3 the lock shows in week 2 and is gone in week 3. It is drawn in addition to
    // the button chosen above.
    bool locked = MainData::Get().currentWeek < dressData->needLevel;
    lockImage->sceneObject().SetActive(locked);
    DimPriceIfTooDear();
}

void HeadItemUI::UpdateButtonState() {
    UpdateMoneyAndVideoButtons();
    if (selectButton->sceneObject().activeSelf())
        selectButton->interactable = MainData::Get().currentWeek >= dressData->needLevel;
}

void HeadItemUI::PreviewSkin() {
    if (const DressData* item = Item()) PreviewChange(*item);
    RefreshAll();
}

void HeadItemUI::BuySkin() {
    const DressData* item = Item();
    // The money is taken only after the purchase succeeded, as a negative amount.
    if (item && (HairHatManager::Get().*TryBuy())(*item)) MainData::Get().AddMoney(-item->price, 1, true, false);
    RefreshAll();
}

void HeadItemUI::AdsBuySkin() {
    const DressData* item = Item();
    std::string description = EventPrefix() + std::to_string(dressNum);
    BuyOperation buy = TryBuy();
    // The callback holds no cell: the item is the player's even when the shop closed meanwhile.
    AdsManager::ShowRewardAds([item, description, buy] {
        HairHatManager* head = HairHatManager::HasInstance() ? HairHatManager::Instance() : nullptr;
        if (!item || !head) return;
        (head->*buy)(*item);
        AdsManager::LogRewardComplete(PlacementTypes::shop_skins, description);
    });
    RefreshAll();
}

void HeadItemUI::DressCurrentDress() {
    const DressData* item = Item();
    // Item 0 can be worn without a bought flag, in line with index 0 being worn when nothing is
    // saved.
    if (item && (HairHatManager::IsBuyedHatHair(*item) || dressNum == 0)) Change(*item);
    RefreshAll();
}
