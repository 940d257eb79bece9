/*
 * Offers the chain of levels that begins at the current level's nextLevel, with coins for
 * accepting it. UpdateInfo fills the card before it is shown; Take pays the coins, starts the
 * chain and reports it, while NoThanks closes the window and lets the game go on. The amount shown
 * and the amount paid both come from GameRules::SpecialOfferReward with the A/B values, so a
 * change to the reward belongs there to keep the two equal.
 */
#include "ui/SpecialLevelOfferPanel.h"

#include <utility>

#include "ads/AdsManager.h"
#include "ads/MyAdsSDK.h"
#include "game/GameManager.h"
#include "game/GameRules.h"
#include "game/Level.h"
#include "game/LevelManager.h"
#include "game/MainData.h"
#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Log.h"
#include "platform/widgets/TextLabel.h"
#include "ui/FeedbackCues.h"
#include "ui/UiFactory.h"

void SpecialLevelOfferPanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    float top = UiFactory::ModalCard(panel, 1240);
    UiFactory::Label(panel, "TitleText", {120, top + 50, 840, 90}, "SPECIAL LEVEL", UiFactory::kTitleSize,
                     Palette::rose, true);
    Image& frame = UiFactory::Panel(panel, "PictureFrame", {240, top + 160, 600, 400}, Palette::pink, 48);
    specialLevelImage = &UiFactory::Icon(frame.sceneObject(), "SpecialLevelImage", {150, 50, 300, 300}, "star",
                                         Palette::gold);
    // This text, the info line and the reward amount start empty; UpdateInfo fills them when the
    // window is shown.
    levelNameText = &UiFactory::Label(panel, "LevelNameText", {120, top + 580, 840, 90}, "", 56, Palette::plum, true);
    infoText = &UiFactory::Label(panel, "InfoText", {120, top + 680, 840, 110}, "", 44, Palette::plumSoft);

    startSpecialLevelButton =
        &UiFactory::MakeButton(panel, "StartSpecialLevelButton", {140, top + 830, 800, 170}, ButtonStyle::Reward);
    SceneObject& take = startSpecialLevelButton->sceneObject();
    UiFactory::Icon(take, "PlayIcon", {40, 40, 90, 90}, "play", Palette::plum);
    UiFactory::Icon(take, "RewardCoinIcon", {520, 45, 80, 80}, "coin", Palette::gold);
    UiFactory::Caption(panel, *startSpecialLevelButton, "PLAY", ButtonStyle::Reward, 110, 340);
    adsRewardText = &UiFactory::Label(panel, "AdsRewardText", {750, top + 830, 180, 170}, "", 56, Palette::plum, true,
                                      TextAlignment::Left);

    noThanksButton = &UiFactory::MakeButton(panel, "NoThanksButton", {240, top + 1040, 600, 140}, ButtonStyle::Quiet);
    UiFactory::Caption(panel, *noThanksButton, "NO, THANKS", ButtonStyle::Quiet);
}

void SpecialLevelOfferPanel::InitButtons() {
    startSpecialLevelButton->onClick.RemoveAllListeners();
    startSpecialLevelButton->onClick.AddListener([this] { Take(); });
    noThanksButton->onClick.RemoveAllListeners();
    noThanksButton->onClick.AddListener([this] { NoThanks(); });
}

void SpecialLevelOfferPanel::OnFrame() {
    // Set again in each frame while the window is open, so the offer can be taken even if
    // something else has switched the button off.
    if (panelIsOpen) startSpecialLevelButton->interactable = true;
}

// Finds the translated title by an exact match, case and punctuation included: "Flirt" is found,
// while "flirt" would fall through and come back unchanged. Renaming a bonus level in the level
// data therefore means changing its key here too.
std::string SpecialLevelOfferPanel::LevelTitle(const std::string& bonusLevelName) {
    using Text = std::string (*)();
    // The table holds functions rather than strings: it is built once, but the text is asked for
    // at each call, so a title is not frozen in the first language used.
    static const std::pair<const char*, Text> kTitles[] = {
        {"Lullanox!", &LocalizationDatabase::LULLANOXSPECIAL},
        {"Kick Shana out of your house", &LocalizationDatabase::KICKSHANAOUT},
        {"Car Chase!", &LocalizationDatabase::CARCHASE},
        {"Find out what happened!", &LocalizationDatabase::FINDOUTWHATHAPPENED},
        {"More time with Henry", &LocalizationDatabase::MORETIMEWITHHENRY},
        {"Help Conrad find Jim.", &LocalizationDatabase::HELPCONRADFINDJIM},
        {"Investigate Hans", &LocalizationDatabase::INVESTIGATEHANS},
        {"Catch up with Jim", &LocalizationDatabase::CATCHUPWITHJIM},
        {"Confront them!", &LocalizationDatabase::CONFRONTTHEM},
        {"Flirt", &LocalizationDatabase::FLIRT},
        {"Pack a gun!", &LocalizationDatabase::PACKAGUN},
    };
    for (const auto& [name, text] : kTitles)
        if (bonusLevelName == name) return text();
    return bonusLevelName;
}

void SpecialLevelOfferPanel::UpdateInfo() {
    infoText->text = LocalizationDatabase::UNLOCKSPECIALSCENE();
    // Without a current level the picture and name keep what they last had, while the info line
    // and the amount are still refreshed.
    const Level* level = LevelManager::Get().currentLevel;
    if (level) {
        // A level without a picture of its own keeps the offer's star.
        if (!level->bonusLevelSprite.empty()) specialLevelImage->sprite = level->bonusLevelSprite;
        levelNameText->text = LevelTitle(level->bonusLevelName);
    }
    GameRules::MoneyChange reward = GameRules::SpecialOfferReward(MyAdsSDK::ABValues());
    // A gain, not a price: the coins come with the chain.
    // Appended rather than "+" + string: GCC 12's -O3 reports a false overlap on that.
    std::string gain = "+";
    // The same calculation feeds the cue in Take, so the button and the cue name one amount.
    gain += std::to_string(GameRules::MultipliedGain(reward.value, reward.multi));
    adsRewardText->text = gain;
}

void SpecialLevelOfferPanel::Take() {
    const Level* level = LevelManager::Get().currentLevel;
    // Returns before anything is paid or started, and the window stays open.
    if (!level) {
        Log::Error("The special-level offer has no level to take its chain from");
        return;
    }
    // Starting the chain replaces the current level; what the event names is read first.
    std::string description = level->levelData ? level->levelData->specialEventDescription : "";
    // Copied into a string of its own, because a reference into the level might not survive
    // StartSpecialLevel.
    std::string first = level->nextLevel;
    GameRules::MoneyChange reward = GameRules::SpecialOfferReward(MyAdsSDK::ABValues());
    // The coins are added at once, before the chain starts, without waiting for a callback.
    MainData::Get().AddMoney(reward.value, reward.multi, true, false);
    FeedbackCues::MoneyReward(GameRules::MultipliedGain(reward.value, reward.multi));
    GameManager::Get().StartSpecialLevel(first);
    // Uses the description saved above, as the current level is already another one here. A level
    // without levelData is reported with an empty description.
    AdsManager::LogRewardComplete(PlacementTypes::bonus_level, description);
    HidePanel();
}

void SpecialLevelOfferPanel::NoThanks() {
    // Hidden first, so UIManager no longer counts this window as open when the game moves on.
    HidePanel();
    GameManager::Get().OnClick_EndOfTalk();
}
