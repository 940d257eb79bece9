#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/Manager.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"

class BabyNamePanel;
class GameOverPanel;
class OfferRestartGamePanel;
class PanelBase;
class SetValueWithAnim;
class SpecialLevelOfferPanel;
class StarsPopup;
class StartPanel;
class WeekRewardPanel;
struct LevelData;

// The heads-up display of the play screen: money, the week bar and its bonus
// variant, the three stat bars, the talk (dialog, thought, question, result)
// and the settings button. It fills the question of each level, sends the
// answer buttons to the game flow, animates the bars and opens every window.
// Its widgets are built under its own object when it is initialized.
class UIManager : public Manager<UIManager, SingletonKind::Standard> {
    TENDRELL_COMPONENT(UIManager)
public:
    bool isDebug = false;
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
    glm::vec4 minusColor{0.949f, 0.486f, 0.431f, 1.0f};
    glm::vec4 plusColor{0.498f, 0.839f, 0.690f, 1.0f};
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
    std::string vibOnSprite = "icons/vibration_on";
    std::string vibOffSprite = "icons/vibration_off";
    Button* vibrationButton = nullptr;
    Image* soundSettingsImage = nullptr;
    std::string soundOnSprite = "icons/sound_on";
    std::string soundOffSprite = "icons/sound_off";
    Button* soundButton = nullptr;

    // True while a pop-up window is open; one flag for all of them.
    static bool PanelIsOpen();
    static void SetPanelIsOpen(bool value);

    void Initialize();

    void UpdateUI(const LevelData& levelData);
    void UpdateAddCoins(int coins);

    void ProgressBarInit(bool isLoad);
    void ProgressBarUpdate();
    void ProgressBarUpdateMinus();
    void BonusProgressBarUpdate(int num);
    int progressCount() const { return progressCounter; }

    void UpdateMotherMood(int value, bool reset);
    void UpdateBabyHealth(int value, bool reset);
    void UpdateMorality(int value, bool reset);
    void ChangeMoneyAnim(int changeMoney, bool reset);

    void ShowCoinsPanel();
    void HideCoinsPanel();
    void ShowProgressBarPanel();
    void HideProgressBarPanel();
    void ShowBonusProgressBarPanel();
    void HideBonusProgressBarPanel();
    void ShowBarsPanel();
    void HideBarsPanel();
    void ShowSettingsButton();
    void HideSettingsButton();
    void ShowQuestionPanel();
    void HideQuestionPanel();
    void ShowQuestionWithRVOptionPanel();
    void HideQuestionWithRVOptionPanel();
    void ShowResultPanel();
    void HideResultPanel();
    void ShowDialogPanel();
    void HideDialogPanel();
    void ShowThoughtPanel();
    void HideThoughtPanel();

    void ShowSettingsPanel();
    void HideSettingsPanel();
    void ActivateVibrationSprite(bool value);
    void ActivateSoundSprite(bool value);

    void ShowStartPanel();
    void ShowWeekRewardPanel();
    void ShowGameOverPanel();
    void ShowSpecialLevelOfferPanel();
    void ShowBabyNamePanel();
    void ShowOfferRestartGamePanel();
    void ShowRateUsPanel(bool isFromSettings);

    void SetCurrentPanel(SceneObject* panel);
    SceneObject* currentPanel() const { return _currentPanel; }

    // The windows and HUD groups whose "IsShow" (or "IsShowX3") flag is set, by name.
    std::vector<std::string> OpenPanelNames() const;

protected:
    void OnFrame() override;

private:
    struct StatBar {
        Image* bar;
        TextLabel* number;
        TextLabel* change;
        Animator* animator;
    };
    void LogName(const std::string& name) const;
    void BuildLayout();
    void BuildCoinsPanel(SceneObject& root);
    void BuildSettingsButton(SceneObject& root);
    void BuildProgressBars(SceneObject& root);
    void BuildStatBars(SceneObject& root);
    void BuildTalk(SceneObject& root);
    void BuildQuestionPanel(SceneObject& root);
    void BuildResultPanel(SceneObject& root);
    void BuildWindows(SceneObject& root);
    void BindSettingsSwitches(SceneObject& settings);
    void WireButtons();
    void WireAnswer(Button& button, void (*target)());
    void UpdateStat(StatBar bar, int current, int value, bool reset);
    void SetChangeLabel(TextLabel& label, int value, bool reset);
    static void SetFlag(Animator* animator, const char* flag, bool value);
    void ShowWindow(PanelBase* panel);

    Animator* motherMoodBarAnim = nullptr;
    Animator* babyHealthBarAnim = nullptr;
    Animator* moralityBarAnim = nullptr;
    SceneObject* _currentPanel = nullptr;
    int progressCounter = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static inline bool panelIsOpen = false;
    static inline std::uint64_t panelIsOpenGeneration = 0;
};
