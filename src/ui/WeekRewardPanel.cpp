/*
 * Lays out the window that ends a week and carries out its three choices. UpdateInfo fills in the
 * amounts and hides the HUD groups behind the window, and OnFrame keeps the ad buttons in step
 * with whether an ad is ready. The plain reward is paid on the click, while the other two choices
 * act only in the callback given to the ad call. Both payments go through MainData and then let
 * GameManager move on; the restart pays nothing and brings the hidden HUD groups back.
 */
#include "ui/WeekRewardPanel.h"

#include "game/base/Utility.h"
#include "ads/AdsManager.h"
#include "ads/MyAdsSDK.h"
#include "game/GameManager.h"
#include "game/MainData.h"
#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"

namespace {
}  // namespace

void WeekRewardPanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    // All the y values below are added to the card's top (380 for this height), so a new card
    // height shifts the contents along with it.
    float top = UiFactory::ModalCard(panel, 1160);
    weekText = &UiFactory::Label(panel, "WeekText", {120, top + 60, 840, 100}, "", UiFactory::kTitleSize,
                                 Palette::rose, true);
    UiFactory::Label(panel, "TitleText", {120, top + 170, 840, 80}, "WEEKLY PAY", 52, Palette::plumSoft, true);
    UiFactory::Icon(panel, "RewardCoinIcon", {330, top + 290, 120, 120}, "coin", Palette::gold);
    rewardText = &UiFactory::Label(panel, "RewardText", {470, top + 290, 300, 120}, "", 80, Palette::plum, true,
                                   TextAlignment::Left);

    adsRewardButton = &UiFactory::MakeButton(panel, "AdsRewardButton", {140, top + 480, 800, 160}, ButtonStyle::Reward);
    SceneObject& ads = adsRewardButton->sceneObject();
    // Icons inside the button use its own coordinates, while the caption and the amount are placed
    // beside it in canvas pixels. The coin at 560 therefore starts at 140 + 560 = 700 on the
    // canvas.
    UiFactory::Icon(ads, "VideoIcon", {40, 35, 90, 90}, "video", Palette::plum);
    UiFactory::Icon(ads, "AdsCoinIcon", {560, 40, 80, 80}, "coin", Palette::gold);
    // The insets keep the caption between the icons: it runs from 274 to 616, clear of the video
    // icon ending at 270 and the coin starting at 700.
    UiFactory::Caption(panel, *adsRewardButton, "CLAIM X3", ButtonStyle::Reward, 110, 300);
    adsRewardText = &UiFactory::Label(panel, "AdsRewardText", {790, top + 480, 140, 160}, "", 56, Palette::plum, true,
                                      TextAlignment::Left);

    rewardButton = &UiFactory::MakeButton(panel, "RewardButton", {140, top + 670, 800, 150}, ButtonStyle::Primary);
    UiFactory::Caption(panel, *rewardButton, "CONTINUE", ButtonStyle::Primary);
    adsRestartButton = &UiFactory::MakeButton(panel, "AdsRestartButton", {140, top + 850, 800, 150}, ButtonStyle::Quiet);
    UiFactory::Icon(adsRestartButton->sceneObject(), "VideoIcon", {40, 30, 90, 90}, "video", Palette::plum);
    UiFactory::Caption(panel, *adsRestartButton, "RESTART WEEK", ButtonStyle::Quiet, 110);
}

void WeekRewardPanel::InitButtons() {
    // Old listeners are removed first, so calling this again cannot leave two on a button and pay
    // the reward twice for one click.
    rewardButton->onClick.RemoveAllListeners();
    rewardButton->onClick.AddListener([this] { GetReward(); });
    adsRewardButton->onClick.RemoveAllListeners();
    adsRewardButton->onClick.AddListener([this] { GetAdsReward(); });
    adsRestartButton->onClick.RemoveAllListeners();
    adsRestartButton->onClick.AddListener([this] { AdsRestartWeek(); });
}

void WeekRewardPanel::OnFrame() {
    // An ad can become ready, or stop being so, while the window is open, so this is asked again
    // every frame.
    if (panelIsOpen) RefreshAdButtons();
}

void WeekRewardPanel::RefreshAdButtons() {
    // One answer serves both ad buttons; the plain reward button is left alone, so the choice
    // without an ad does not depend on it.
    bool ready = AdsManager::IsRewardAdsReady();
    adsRewardButton->interactable = ready;
    adsRestartButton->interactable = ready;
}

void WeekRewardPanel::UpdateInfo() {
    const ABVariables& ab = MyAdsSDK::ABValues();
    rewardText->text = std::to_string(ab.reward_amount);
    // Shows the total, while GrantAdsReward passes the two factors on separately: an amount of 50
    // with a multiplier of 3 reads 150.
    adsRewardText->text = std::to_string(ab.reward_amount * ab.reward_ads_multiplier);
    UIManager* hud = UIManager::Find();
    hud->HideBarsPanel();
    hud->HideProgressBarPanel();
    // Weeks are counted from zero, so currentWeek 0 is shown as 1; the "@" in the translated text
    // marks where the number goes.
    weekText->text = Utility::ReplaceAll(LocalizationDatabase::WEEKCOMPLETE(), "@", std::to_string(MainData::Get().currentWeek + 1));
    RefreshAdButtons();  // right from the first frame the window shows
}

void WeekRewardPanel::GetReward() {
    MainData::Get().AddMoney(MyAdsSDK::ABValues().reward_amount, 1, true, false);
    // The class name is needed here: a bare GetReward() would call this override again without
    // end.
    PanelBase::GetReward();
    GameManager::Get().OnClick_EndOfTalk();
}

void WeekRewardPanel::GetAdsReward() {
    // Nothing is paid at this point; the money is added in GrantAdsReward, which runs from the
    // callback.
    AdsManager::ShowRewardAds(WhileAlive([this] { GrantAdsReward(); }));
}

void WeekRewardPanel::GrantAdsReward() {
    const ABVariables& ab = MyAdsSDK::ABValues();
    MainData::Get().AddMoney(ab.reward_amount, static_cast<float>(ab.reward_ads_multiplier), true, false);
    AdsManager::LogRewardComplete(PlacementTypes::week_reward);
    PanelBase::GetAdsReward();
    GameManager::Get().OnClick_EndOfTalk();
    HidePanel();
}

void WeekRewardPanel::AdsRestartWeek() {
    AdsManager::ShowRewardAds(WhileAlive([this] {
        // The window is hidden and the two HUD groups that UpdateInfo hid are shown again before
        // the week restarts.
        HidePanel();
        UIManager* hud = UIManager::Find();
        hud->ShowBarsPanel();
        hud->ShowProgressBarPanel();
        GameManager::Get().RestartWeek();
        AdsManager::LogRewardComplete(PlacementTypes::levelend_replay);
    }));
}
