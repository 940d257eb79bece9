/*
 * Draws one shop cell and turns its buttons into purchases and choices. OnCreate builds the
 * widgets, and SetupOutlook then binds an item and shows the one action that fits its state; it
 * may run many times on the same cell. Coin purchases go to DecorBuyManager, and the choice that
 * follows goes to DecorBuyUI, which calls SetupOutlook again to redraw.
 */
#include "home/DecorItemUI.h"

#include "ads/AdsManager.h"
#include "game/base/Utility.h"
#include "home/DecorBuyManager.h"
#include "home/DecorBuyUI.h"
#include "home/DecorData.h"
#include "home/DecorEntity.h"
#include "home/HomeTexts.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UiFactory.h"

void DecorItemUI::OnCreate() {
    // The image pointer doubles as the mark that the layout exists.
    if (!image) BuildLayout();
}

void DecorItemUI::BuildLayout() {
    SceneObject& cell = sceneObject();
    UiFactory::Panel(cell, "Card", {0, 0, kWidth, kHeight}, Palette::white, 40).raycastTarget = false;
    UiFactory::Panel(cell, "IconBack", {30, 20, 240, 240}, Palette::lavender, 36).raycastTarget = false;
    image = &UiFactory::Icon(cell, "Icon", {30, 20, 240, 240}, "");
    descriptionText = &UiFactory::Label(cell, "DescriptionText", {10, 266, 280, 80}, "", 34, Palette::plum, true);
    UiFactory::Icon(cell, "PriceCoin", {70, 342, 44, 44}, "coin", Palette::gold);
    priceText =
        &UiFactory::Label(cell, "PriceText", {120, 336, 140, 56}, "", 40, Palette::plum, true, TextAlignment::Left);
    // All four actions share this rectangle, so at most one of them may be visible at a time.
    Rect action{20, 392, 260, 70};
    buttonBuy = &UiFactory::CaptionButton(cell, "BuyButton", action, "BUY", ButtonStyle::Primary);
    buttonSelect = &UiFactory::CaptionButton(cell, "SelectButton", action, "SELECT", ButtonStyle::Secondary);
    buttonAdBuy = &UiFactory::MakeButton(cell, "AdBuyButton", action, ButtonStyle::Reward);
    UiFactory::Icon(buttonAdBuy->sceneObject(), "VideoIcon", {100, 8, 60, 54}, "video", Palette::plum);
    Image& selected = UiFactory::Panel(cell, "SelectedMarker", action, Palette::mint, 35);
    UiFactory::Icon(selected.sceneObject(), "Check", {100, 5, 60, 60}, "check");
    buttonSelected = &selected.sceneObject();
    for (Button* button : {buttonBuy, buttonSelect})
        if (auto* caption = button->sceneObject().GetComponentInChildren<TextLabel>(true)) caption->fontSize = 36;
}

void DecorItemUI::SetupOutlook(DecorData& item) {
    decorData = &item;
    image->sprite = item.decorSprite;
    descriptionText->text = HomeTexts::Text(item.playerPrefString);
    priceText->text = Utility::FormatK(item.price, "N0", 1000, 1000, false, true);
    buttonBuy->sceneObject().GetComponentInChildren<TextLabel>(true)->text = HomeTexts::Text("BUY");
    buttonSelect->sceneObject().GetComponentInChildren<TextLabel>(true)->text = HomeTexts::Text("SELECT");
    // Hides every action first, because the cell may still show the one from its previous state.
    for (Button* button : {buttonBuy, buttonSelect, buttonAdBuy}) button->sceneObject().SetActive(false);
    buttonSelected->SetActive(false);
    bool owned = item.IsBuyed();
    // An owned item has no price to show.
    priceText->sceneObject().parent()->FindDescendant("PriceCoin")->SetActive(!owned && !item.isAdOpening);
    priceText->sceneObject().SetActive(!owned && !item.isAdOpening);
    // A selected item offers no action, only the marker.
    if (owned && item.IsSelected()) {
        buttonSelected->SetActive(true);
        return;
    }
    if (owned) {
        // Without this, each redraw would add another listener and one press would choose the item
        // several times.
        buttonSelect->onClick.RemoveAllListeners();
        buttonSelect->sceneObject().SetActive(true);
        buttonSelect->onClick.AddListener([this] { Choose(); });
        return;
    }
    if (item.isAdOpening) {
        buttonAdBuy->onClick.RemoveAllListeners();
        buttonAdBuy->sceneObject().SetActive(true);
        DecorBuyUI* shop = DecorBuyUI::Find();
        // Uses the readiness noted when the shop opened and not the present one; without a shop
        // the button stays disabled.
        buttonAdBuy->interactable = shop && shop->isAdsWasReadyOnOpen;
        if (!buttonAdBuy->interactable) return;
        buttonAdBuy->onClick.AddListener([this] {
            // The reward callback holds the item and not the cell, since the cell can be destroyed
            // by a category change or by closing the shop before the video ends.
            DecorData* wanted = decorData;
            AdsManager::ShowRewardAds([wanted] {
                DecorBuyManager::Get().SetAsBuyed(*wanted);
                if (DecorBuyUI* ui = DecorBuyUI::Find()) ui->ChooseItem(*wanted);
            });
        });
        return;
    }
    buttonBuy->onClick.RemoveAllListeners();
    buttonBuy->sceneObject().SetActive(true);
    // Affordability is judged when the cell is drawn; TryBuyDecor checks the balance again at the
    // press.
    buttonBuy->interactable = DecorBuyManager::Get().IsEnoughMoney(item);
    buttonBuy->onClick.AddListener([this] {
        DecorData& wanted = *decorData;
        DecorBuyManager::Get().TryBuyDecor(wanted);
        // TryBuyDecor returns nothing, so the owned flag tells whether the purchase went through;
        // a refused one must not be selected.
        if (wanted.IsBuyed() && IsBuyAndSelect) Choose();
    });
}

// Goes through the shop and not straight to the item, so that the previously selected cell is
// redrawn and placed objects are notified.
void DecorItemUI::Choose() {
    if (DecorBuyUI* shop = DecorBuyUI::Find()) shop->ChooseItem(*decorData);
}
