#pragma once

#include <vector>

class Animator;
class BabyNamePanel;
class Button;
class GameOverPanel;
class Image;
class OfferRestartGamePanel;
class SceneObject;
class SetValueWithAnim;
class SpecialLevelOfferPanel;
class StarsPopup;
class StartPanel;
class TextLabel;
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
    TextLabel* changeMoneyText = nullptr;
    std::vector<SceneObject*> progressLevels;
    std::vector<SceneObject*> bonusProgressLevels;
    TextLabel* currentWeekText = nullptr;
    TextLabel* nextWeekText = nullptr;
    WeekRewardPanel* weekRewardPanel = nullptr;
    GameOverPanel* gameOverPanel = nullptr;
    StartPanel* startPanel = nullptr;
    SpecialLevelOfferPanel* specialLevelOfferPanel = nullptr;
    BabyNamePanel* babyNamePanel = nullptr;
    OfferRestartGamePanel* offerRestartGamePanel = nullptr;
    StarsPopup* rateUsPanel = nullptr;
    TextLabel* addCoinsText = nullptr;
    Image* vibrationSettingsImage = nullptr;
    Button* vibrationButton = nullptr;
    Image* soundSettingsImage = nullptr;
    Button* soundButton = nullptr;
};

// Builds the play screen's HUD under root: the money, the week bars and the
// stat bars at the top, the talk at the bottom, the windows over both.
class HudLayout {
public:
    static HudWidgets Build(SceneObject& root);

private:
    static void BuildCoinsPanel(SceneObject& root, HudWidgets& hud);
    static void BuildSettingsButton(SceneObject& root, HudWidgets& hud);
    static void BuildProgressBars(SceneObject& root, HudWidgets& hud);
    static void BuildStatBars(SceneObject& root, HudWidgets& hud);
    static void BuildTalk(SceneObject& root, HudWidgets& hud);
    static void BuildQuestionPanel(SceneObject& root, HudWidgets& hud);
    static void BuildResultPanel(SceneObject& root, HudWidgets& hud);
    static void BuildWindows(SceneObject& root, HudWidgets& hud);
    static void BindSettingsSwitches(SceneObject& settings, HudWidgets& hud);
};
