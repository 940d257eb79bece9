#pragma once

#include <string>
#include <vector>

#include "platform/widgets/UiRect.h"

class Animator;
class BabyNamePanel;
class Button;
class DayFade;
class GameOverPanel;
class GiftOfferPanel;
class Image;
class OfferRestartGamePanel;
class SceneObject;
class SetValueWithAnim;
class SkinShopPanel;
class SpecialLevelOfferPanel;
class StarsPopup;
class StartPanel;
class StatBarFeedback;
class TextLabel;
class Toast;
class WeekRewardPanel;

// The widgets of the play screen's HUD that the game changes, as the layout
// built them. Each is named after its field (coinsValue is "CoinsValue").
struct HudWidgets {
    SetValueWithAnim* coinsValue = nullptr;
    SceneObject* energyCoffeePS = nullptr;  // where the coin-burst effect of the coins panel plays
    Animator* coinsPanelAnimator = nullptr;
    Animator* progressBarAnimator = nullptr;
    Animator* progressBarBonusAnimator = nullptr;
    Animator* barsAnimator = nullptr;
    Button* showSettingsPanelButton = nullptr;
    Animator* showSettingsPanelButtonAnimator = nullptr;
    Animator* settingsPanelAnimator = nullptr;
    Animator* questionPanelAnimator = nullptr;
    Button* option1Button = nullptr;
    Button* option2Button = nullptr;
    Button* optionRVButton = nullptr;
    TextLabel* questionText = nullptr;
    TextLabel* questionNameText = nullptr;
    Animator* resultPanelAnimator = nullptr;
    TextLabel* resultText = nullptr;
    TextLabel* resultNameText = nullptr;
    Button* nextLevelButton = nullptr;
    Animator* dialogPanelAnimator = nullptr;
    TextLabel* dialogText = nullptr;
    TextLabel* dialogNameText = nullptr;
    Animator* thoughtPanelAnimator = nullptr;
    TextLabel* thoughtText = nullptr;
    TextLabel* thoughtNameText = nullptr;
    Image* motherMoodbar = nullptr;
    TextLabel* motherMoodText = nullptr;
    TextLabel* changeMotherMoodText = nullptr;
    Image* babyHealthBar = nullptr;
    TextLabel* babyHealthText = nullptr;
    TextLabel* changeBabyHealthText = nullptr;
    Image* moralityBar = nullptr;
    TextLabel* moralityText = nullptr;
    TextLabel* changeMoralityText = nullptr;
    StatBarFeedback* motherMoodFeedback = nullptr;  // the glow and floating change of each bar
    StatBarFeedback* babyHealthFeedback = nullptr;
    StatBarFeedback* moralityFeedback = nullptr;
    StatBarFeedback* moneyFeedback = nullptr;  // the coin counter's floating change
    TextLabel* changeMoneyText = nullptr;
    std::vector<SceneObject*> progressLevels;
    std::vector<SceneObject*> bonusProgressLevels;
    std::vector<SceneObject*> bonusProgressSlots;  // the empty place under each bonus marker
    TextLabel* currentWeekText = nullptr;
    TextLabel* nextWeekText = nullptr;
    WeekRewardPanel* weekRewardPanel = nullptr;
    GameOverPanel* gameOverPanel = nullptr;
    StartPanel* startPanel = nullptr;
    SpecialLevelOfferPanel* specialLevelOfferPanel = nullptr;
    BabyNamePanel* babyNamePanel = nullptr;
    OfferRestartGamePanel* offerRestartGamePanel = nullptr;
    StarsPopup* rateUsPanel = nullptr;
    GiftOfferPanel* giftOfferPanel = nullptr;
    SkinShopPanel* skinShopPanel = nullptr;
    TextLabel* addCoinsText = nullptr;
    Image* vibrationSettingsImage = nullptr;
    Button* vibrationButton = nullptr;
    Image* soundSettingsImage = nullptr;
    Button* soundButton = nullptr;
    Toast* toast = nullptr;
    DayFade* dayFade = nullptr;
};

// Builds the play screen's HUD under root: the money, the week bars and the
// stat bars at the top, the talk at the bottom, the windows over both.
class HudLayout {
public:
    // The bonus bar has markers for chains of up to this many levels.
    static constexpr int kMaxBonusMarkers = 6;

    static HudWidgets Build(SceneObject& root);
    // Where marker index of a bar with count markers sits, spread evenly along its track.
    static Rect MarkerRect(int index, int count);

private:
    static void BuildCoinsPanel(SceneObject& root, HudWidgets& hud);
    static void BuildSettingsButton(SceneObject& root, HudWidgets& hud);
    static void BuildProgressBars(SceneObject& root, HudWidgets& hud);
    static void BuildStatBars(SceneObject& root, HudWidgets& hud);
    // The chip of a change that floats up from chipRect, with its component on parent.
    static StatBarFeedback* BuildFloatingChange(SceneObject& parent, const std::string& prefix, Rect chipRect);
    static void BuildTalk(SceneObject& root, HudWidgets& hud);
    static void BuildQuestionPanel(SceneObject& root, HudWidgets& hud);
    static void BuildResultPanel(SceneObject& root, HudWidgets& hud);
    // The shade with a hole around a button centred at `button` (result panel
    // pixels), or null when its picture cannot be read.
    static SceneObject* NextLevelSpotlight(SceneObject& result, glm::vec2 button);
    static void BuildWindows(SceneObject& root, HudWidgets& hud);
    static void BindSettingsSwitches(SceneObject& settings, HudWidgets& hud);
};
