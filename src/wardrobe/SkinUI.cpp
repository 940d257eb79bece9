/*
 * Handles one outfit of the shop: which button its cell shows, and what buying, watching a video
 * or choosing does. Init fixes the outfit by its shop index, and UpdateInfo picks the button from
 * the price, reward flags and ownership. Buying and the video both end in Grant, while choosing an
 * owned outfit skips the ownership step. The click actions finish with RefreshAll, even when they
 * were refused.
 */
#include "wardrobe/SkinUI.h"

#include "ads/AdsManager.h"
#include "game/MainData.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/SceneObject.h"
#include "wardrobe/DressManager.h"
#include "wardrobe/SkinShopPanel.h"

namespace {
// Owned, stored as the choice, previewed and worn.
void Grant(const DressData& item) {
    DressManager::Get().SetDressAsBuyed(item);
    item.UI_Preview();
    item.UI_Select();
}
}  // namespace

void SkinUI::Init(int index, SkinShopPanel& panel) {
    skinShopPanel = &panel;
    skinNum = index;
    // Must be set before UpdateInfo, which returns at once when there is no item.
    dressData = Item();
    UpdateInfo();
    InitButtons();
}

const DressData* SkinUI::Item() const { return DressManager::Get().UI_GetDataAtIndex(skinNum); }

void SkinUI::UpdateInfo() {
    if (!dressData) return;
    ResetLook();
    if (giftButton) giftButton->sceneObject().SetActive(false);
    const DressManager& dress = DressManager::Get();
    perviewFrame->SetActive(dress.previewDressData == dressData);
    bool owned = dressData->IsBuyed();
    // The first match wins, so price goes before the reward flags: an unowned outfit with a price
    // of 500 shows the buy button even if it is also a level reward. A chosen outfit shows neither
    // price button nor video button.
    if (dressData->IsSelected())
        ShowSelect(true);
    else if (dressData->price > 0 && !owned)
        buyButton->sceneObject().SetActive(true);
    else if (dressData->isLevelCompleteReward)
        ShowSelect(false);
    else if (dressData->isAdsReward && !owned)
        adsBuyButton->sceneObject().SetActive(true);
    else
        ShowSelect(false);
    // A gift outfit not yet received says how it is had.
    lockImage->sceneObject().SetActive(dressData->isLevelCompleteReward && !owned);
    DimPriceIfTooDear();
}

void SkinUI::UpdateButtonState() {
    UpdateMoneyAndVideoButtons();
    // Outfits are available in every week.
    if (selectButton->sceneObject().activeSelf()) selectButton->interactable = true;
}

void SkinUI::PreviewSkin() {
    if (const DressData* item = Item()) item->UI_Preview();
    RefreshAll();
}

void SkinUI::BuySkin() {
    const DressData* item = Item();
    // Money is tested again on the click; having exactly the price is enough and leaves 0.
    if (!item || MainData::Get().money < item->price) return RefreshAll();
    MainData::Get().AddMoney(-item->price, 1, true, false);
    Grant(*item);
    RefreshAll();
}

void SkinUI::AdsBuySkin() {
    const DressData* item = Item();
    int index = skinNum;
    // The callback holds no cell: the outfit is the player's even when the shop closed meanwhile.
    AdsManager::ShowRewardAds([item, index] {
        if (!item || !DressManager::HasInstance()) return;
        Grant(*item);
        AdsManager::LogRewardComplete(PlacementTypes::shop_skins, "dress" + std::to_string(index));
    });
    RefreshAll();
}

void SkinUI::DressCurrentDress() {
    const DressData* item = Item();
    // A level reward shows its choose button before it is owned, so ownership is tested here and a
    // locked outfit is not worn.
    if (item && item->IsBuyed()) {
        item->UI_Preview();
        item->UI_Select();
    }
    RefreshAll();
}
