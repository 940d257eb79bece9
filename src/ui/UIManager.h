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
class StartPanel;
class StatBarFeedback;
class UpgradeLocationPanel;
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
    UpgradeLocationPanel* upgradeLocationPanel = nullptr;  // the home's panel tells the HUD where it is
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
    // The bonus bar shows one marker per level of the chain being played (1 to HudLayout::kMaxBonusMarkers).
    void SetBonusMarkerCount(int count);
    int bonusMarkerCount() const { return bonusMarkerCount_; }
    int bonusMarkersLit() const;
    int progressCount() const { return progressCounter; }

    void UpdateMotherMood(int value, bool reset);
    void UpdateBabyHealth(int value, bool reset);
    void UpdateMorality(int value, bool reset);
    void ChangeMoneyAnim(int changeMoney, bool reset);

    // What the player reads at a glance. Bars by index: 0 mother mood, 1 baby health, 2 morality.
    // The floating text of a bar's latest change ("+20", "-40"; "" after no change).
    std::string BarDelta(int bar) const;
    // "gain" or "loss" while the bar glows, else "".
    std::string BarGlow(int bar) const;
    // A money change floats up into the coin counter; its latest text.
    void FloatMoneyChange(int change);
    std::string moneyDelta() const;
    // A short note in the player's language over the bottom of the screen.
    void ShowToast(const std::string& text);
    std::string toastText() const;
    bool toastShowing() const;
    // The coin counter shown over every window while a money reward lands in
    // it: at least this long, and until the coin bursts have flown in.
    static constexpr double kCoinsOnTopSeconds = 1.0;
    void KeepCoinsOnTop();
    bool coinsOnTop() const { return coinsHomeIndex_ >= 0; }
    // The fade between days: its cover now (0 idle, 1 full) and how many have run.
    float dayFadeAlpha() const;
    int dayFadeCount() const;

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
    void ShowGiftOfferPanel();
    void ShowSkinShopPanel();
    void ShowRateUsPanel(bool isFromSettings);
    void ShowUpgradeLocationPanel();
    // The start screen, for the hint that points at its upgrade button.
    StartPanel* startPanel() const { return hud_.startPanel; }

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
        StatBarFeedback* feedback;
    };
    void LowerCoinsWhenLanded();
    const StatBarFeedback* Feedback(int bar) const;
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
    int bonusMarkerCount_ = 0;
    int coinsHomeIndex_ = -1;  // where the coin counter sits among the HUD's children while raised
    bool coinsWanted_ = false; // shown or hidden as last asked, applied once a reward has landed
    double coinsRaisedAt_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    static inline EngineStatic<bool> panelIsOpen;
};
