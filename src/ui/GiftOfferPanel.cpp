/*
 * Shows the outfit that the current level gives and lets the player take or refuse it. The layout
 * creates the widgets, the button setup ties them to the two answers, and the info update fills in
 * the picture and text. The gift is looked up from the current level each time, so nothing about
 * it is stored in the panel. Both answers hide the window and tell GameManager that the talk is
 * over; taking the gift also hands the outfit to DressManager and logs the reward.
 */
#include "ui/GiftOfferPanel.h"

#include "ads/AdsManager.h"
#include "game/GameManager.h"
#include "game/Level.h"
#include "game/LevelManager.h"
#include "game/base/Utility.h"
#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Log.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UiFactory.h"
#include "wardrobe/DressManager.h"

namespace {
// Null without a current level or a DressManager, so callers test the result before using it.
const DressData* OfferedGift() {
    const Level* level = LevelManager::Get().currentLevel;
    if (!level || !DressManager::HasInstance()) return nullptr;
    return DressManager::Get().GetDressData(level->dressToGift);
}
}  // namespace

void GiftOfferPanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    // The y positions below are offsets from the card's top edge, so the content moves with the
    // card.
    float top = UiFactory::ModalCard(panel, 1300);
    UiFactory::Label(panel, "TitleText", {120, top + 50, 840, 90}, "FREE GIFT", UiFactory::kTitleSize, Palette::rose,
                     true);
    // The gift group: the outfit's picture, shown only while the window is.
    giftPanel = &UiFactory::Panel(panel, "GiftPanel", {250, top + 160, 580, 640}, Palette::pink, 48).sceneObject();
    giftPanel->SetActive(false);
    giftImage = &UiFactory::Icon(*giftPanel, "GiftImage", {20, 20, 540, 600}, "gift", Palette::white);
    infoText = &UiFactory::Label(panel, "InfoText", {120, top + 830, 840, 100}, "", 52, Palette::plum, true);
    getGiftButton = &UiFactory::MakeButton(panel, "GetGiftButton", {140, top + 960, 800, 170}, ButtonStyle::Reward);
    UiFactory::Icon(getGiftButton->sceneObject(), "GiftIcon", {40, 40, 90, 90}, "gift", Palette::plum);
    UiFactory::Caption(panel, *getGiftButton, "GET GIFT", ButtonStyle::Reward, 110);
    noThanksButton = &UiFactory::MakeButton(panel, "NoThanksButton", {240, top + 1150, 600, 120}, ButtonStyle::Quiet);
    UiFactory::Caption(panel, *noThanksButton, "NO, THANKS", ButtonStyle::Quiet);
}

void GiftOfferPanel::InitButtons() {
    // Clearing first keeps a repeated setup from stacking listeners, which would run Take twice
    // for one press.
    getGiftButton->onClick.RemoveAllListeners();
    getGiftButton->onClick.AddListener([this] { Take(); });
    noThanksButton->onClick.RemoveAllListeners();
    noThanksButton->onClick.AddListener([this] { NoThanks(); });
}

void GiftOfferPanel::OnFrame() {
    // Set on each frame while the panel is open, so switching the button off elsewhere does not
    // last.
    if (panelIsOpen) getGiftButton->interactable = true;
}

void GiftOfferPanel::UpdateInfo() {
    giftPanel->SetActive(true);
    const DressData* gift = OfferedGift();
    if (!gift) {
        Log::Warning("You cant update info, your dressToGift is null");
        return;
    }
    // An outfit without a sprite keeps the picture already shown, and its text is still filled in.
    if (gift->giftDressSprite.empty())
        Log::Warning("You cant update info, your dressToGift.giftDressSprite is null, please assign one");
    else
        giftImage->sprite = gift->giftDressSprite;
    // The number replaces the "@" in the localized text: a giftNum of 3 puts "3" in its place.
    infoText->text = Utility::ReplaceAll(LocalizationDatabase::SPECIALGIFT(), "@", std::to_string(gift->giftNum));
}

void GiftOfferPanel::Take() {
    const Level* level = LevelManager::Get().currentLevel;
    // Used for the log entry alone; without a level it reads "dress0".
    int number = level ? level->dressToGiftNum : 0;
    if (const DressData* gift = OfferedGift()) DressManager::Get().UI_DressGift(*gift);
    AdsManager::LogRewardComplete(PlacementTypes::premium_gift, "dress" + std::to_string(number));
    GameManager::Get().OnClick_EndOfTalk();
    HidePanel();
}

void GiftOfferPanel::NoThanks() {
    HidePanel();
    GameManager::Get().OnClick_EndOfTalk();
}

void GiftOfferPanel::HidePanel() {
    PanelBase::HidePanel();
    giftPanel->SetActive(false);
}
