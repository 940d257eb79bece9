#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/EngineStatic.h"
#include "game/base/Manager.h"
#include "ui/HudLayout.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Palette.h"
#include "platform/widgets/TextLabel.h"

class PanelBase;
struct LevelData;

// The heads-up display of the play screen: money, the week bar and its bonus
// variant, the three stat bars, the talk (dialog, thought, question, result)
// and the settings button. It fills the question of each level, sends the
// answer buttons to the game flow, animates the bars and opens every window.
// Its widgets are built by HudLayout under its own object when it is
// initialized and stay its own: callers say what to show, not which label.
class UIManager : public Manager<UIManager, SingletonKind::Standard> {
    TENDRELL_COMPONENT(UIManager)
public:
    bool isDebug = false;
    glm::vec4 minusColor = Palette::coral;
    glm::vec4 plusColor = Palette::mint;
    std::string vibOnSprite = "icons/vibration_on";
    std::string vibOffSprite = "icons/vibration_off";
    std::string soundOnSprite = "icons/sound_on";
    std::string soundOffSprite = "icons/sound_off";

    // True while a pop-up window is open; one flag for all of them.
    static bool PanelIsOpen();
    static void SetPanelIsOpen(bool value);

    void Initialize();

    void UpdateUI(const LevelData& levelData);
    void UpdateAddCoins(int coins);
    // The talk of a level and the result of an answer; an empty speaker is the heroine.
    void SetDialog(const std::string& speaker, const std::string& text);
    void SetThought(const std::string& speaker, const std::string& text);
    void SetResult(const std::string& speaker, const std::string& text);
    // Where the coin effects fly to and burst: the coin of the money panel.
    SceneObject* coinIcon() const { return hud_.energyCoffeePS; }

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
    void WireButtons();
    void WireAnswer(Button& button, void (*target)());
    void UpdateStat(StatBar bar, int current, int value, bool reset);
    void SetChangeLabel(TextLabel& label, int value, bool reset);
    static void SetFlag(Animator* animator, const char* flag, bool value);
    void ShowWindow(PanelBase* panel);

    HudWidgets hud_;
    Animator* motherMoodBarAnim = nullptr;
    Animator* babyHealthBarAnim = nullptr;
    Animator* moralityBarAnim = nullptr;
    SceneObject* _currentPanel = nullptr;
    int progressCounter = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static inline EngineStatic<bool> panelIsOpen;
};
