/*
 * Builds the widgets of a shop cell and offers the steps its subclasses use to show an item's
 * state. Build must run before anything else here, since the other methods use the widget pointers
 * it fills. InitButtons links clicks to the virtual handlers. A redraw starts with ResetLook,
 * which hides all the variable parts, and then turns on what applies.
 */
#include "wardrobe/ShopCell.h"

#include "ads/AdsManager.h"
#include "game/MainData.h"
#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UiFactory.h"
#include "wardrobe/DressData.h"
#include "wardrobe/SkinShopPanel.h"

void ShopCell::Build() {
    SceneObject& cell = sceneObject();
    perviewFrame = &UiFactory::Panel(cell, "PreviewFrame", {0, 0, kWidth, kHeight}, Palette::rose, 36).sceneObject();
    previewButton = &UiFactory::MakeButton(cell, "PreviewButton", {8, 8, kWidth - 16, 128}, ButtonStyle::Secondary);
    skinImage = &UiFactory::Icon(previewButton->sceneObject(), "SkinImage", {46, 0, 128, 128}, "", Palette::white);
    // The picture lies over the preview button, so it must not catch the clicks meant for that
    // button; the other icons are set up the same way.
    skinImage->raycastTarget = false;
    lockImage = &UiFactory::Icon(cell, "LockImage", {170, 16, 50, 50}, "lock", Palette::plumSoft);
    lockImage->raycastTarget = false;
    // The buy, video and select buttons share this one rectangle, so only one of them should be
    // active at a time.
    Rect strip{8, 140, kWidth - 16, 54};
    buyButton = &UiFactory::MakeButton(cell, "BuyButton", strip, ButtonStyle::Primary);
    UiFactory::Icon(buyButton->sceneObject(), "CoinIcon", {14, 7, 40, 40}, "coin", Palette::gold).raycastTarget = false;
    priceText = &UiFactory::Label(buyButton->sceneObject(), "PriceText", {56, 0, 160, 54}, "0", 38, Palette::white, true);
    adsBuyButton = &UiFactory::MakeButton(cell, "AdsBuyButton", strip, ButtonStyle::Reward);
    UiFactory::Icon(adsBuyButton->sceneObject(), "VideoIcon", {79, 5, 66, 44}, "video", Palette::plum).raycastTarget =
        false;
    selectButton = &UiFactory::MakeButton(cell, "SelectButton", strip, ButtonStyle::Quiet);
    selectText = &UiFactory::Label(selectButton->sceneObject(), "SelectText", {0, 0, kWidth - 16, 54}, "", 32,
                                   Palette::plum, true);
    checkImage = &UiFactory::Icon(selectButton->sceneObject(), "CheckImage", {87, 2, 50, 50}, "check", Palette::rose);
    checkImage->raycastTarget = false;
}

// Old listeners are removed first; otherwise a second Init would make one click run its handler
// twice.
void ShopCell::InitButtons() {
    adsBuyButton->onClick.RemoveAllListeners();
    adsBuyButton->onClick.AddListener([this] { AdsBuySkin(); });
    buyButton->onClick.RemoveAllListeners();
    buyButton->onClick.AddListener([this] { BuySkin(); });
    selectButton->onClick.RemoveAllListeners();
    selectButton->onClick.AddListener([this] { DressCurrentDress(); });
    previewButton->onClick.RemoveAllListeners();
    previewButton->onClick.AddListener([this] { PreviewSkin(); });
}

void ShopCell::ResetLook() {
    if (!dressData) return;
    skinImage->sprite = dressData->dressSprite;
    priceText->text = std::to_string(dressData->price);
    // Leaves the strip empty, so the caller has to activate one button afterwards.
    for (Button* button : {buyButton, adsBuyButton, selectButton}) button->sceneObject().SetActive(false);
    perviewFrame->SetActive(false);
    lockImage->sceneObject().SetActive(false);
}

void ShopCell::ShowSelect(bool isSelected) {
    selectButton->sceneObject().SetActive(true);
    // The worn item says so; the others offer to be chosen.
    selectText->text = isSelected ? "" : LocalizationDatabase::SELECT();
    // The check mark takes the place of the text, which is blank for the selected item.
    checkImage->sceneObject().SetActive(isSelected);
}

// Has to run after the buy button was switched on or off, since a hidden button is skipped. At a
// price of 500, 499 coins fade the text to 0.4 and 500 show it in full.
void ShopCell::DimPriceIfTooDear() {
    if (!buyButton->sceneObject().activeSelf() || !dressData) return;
    priceText->color.a = MainData::Get().money >= dressData->price ? 1.0f : 0.4f;
}

// Changes only whether the visible button can be pressed, not which one is shown. Money equal to
// the price is enough.
void ShopCell::UpdateMoneyAndVideoButtons() {
    if (!dressData) return;
    if (buyButton->sceneObject().activeSelf()) buyButton->interactable = MainData::Get().money >= dressData->price;
    if (adsBuyButton->sceneObject().activeSelf()) adsBuyButton->interactable = AdsManager::IsRewardAdsReady();
}

// UpdateInfo is virtual, so the subclass redraws this cell first; a cell without a panel stops
// there.
void ShopCell::RefreshAll() {
    UpdateInfo();
    if (!skinShopPanel) return;
    skinShopPanel->SkinUIUpdate();
    skinShopPanel->ShowItemName(dressData);
}
