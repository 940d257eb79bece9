/*
 * Drives the play HUD: it fills in texts, bars and markers, shows and hides groups through
 * animator flags, and passes button taps on to GameManager. Initialize must run first, since it
 * builds the widgets in hud_ that the other methods use and fetches the bar animators. Stat
 * updates read the current values from MainData and take the change as an argument, while the week
 * counter is kept here and saved at each step. OnFrame keeps the rewarded answer in line with the
 * question layout and lowers a raised coin counter once its reward has landed.
 */
#include "ui/UIManager.h"
#include "game/base/SaveKeys.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "game/base/DLog.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/LoadData.h"
#include "game/MainData.h"
#include "home/DecorBuyUI.h"
#include "home/UpgradeLocationPanel.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Log.h"
#include "platform/widgets/TextLabel.h"
#include "ui/BabyNamePanel.h"
#include "ui/GameOverPanel.h"
#include "ui/GiftOfferPanel.h"
#include "ui/GenericUI.h"
#include "ui/HudLayout.h"
#include "ui/OfferRestartGamePanel.h"
#include "ui/RateGame.h"
#include "ui/SetValueWithAnim.h"
#include "ui/SettingsPanel.h"
#include "ui/SpecialLevelOfferPanel.h"
#include "ui/StarsPopup.h"
#include "ui/StartPanel.h"
#include "ui/StatBarFeedback.h"
#include "ui/Toast.h"
#include "ui/DayFade.h"
#include "ui/effects/EffectsManager.h"
#include "ui/UiFactory.h"
#include "ui/WeekRewardPanel.h"
#include "ui/audio/Haptics.h"
#include "wardrobe/SkinShopPanel.h"

namespace {

PreferenceStore& Store() { return Engine::Current().preferences(); }
GameManager& Flow() { return GameManager::Get(); }

// Appended, not "+" + std::to_string(...): GCC 12 at -O3 warns falsely on that.
std::string Plus(int value) {
    std::string text = "+";
    return text.append(std::to_string(value));
}

std::string WithBabyName(const std::string& text) { return MainData::Get().WithBabyName(text); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The name above a talk; an empty speaker is the heroine.
void SetTalk(TextLabel& name, TextLabel& body, const std::string& speaker, const std::string& text) {
    name.text = speaker.empty() ? MainData::Get().mainPersonName() : speaker;
    body.text = text;
}

void SetButtonText(Button* button, const std::string& text) {
    // A button without a label is left as it is.
    if (auto* label = button->sceneObject().GetComponentInChildren<TextLabel>(true)) label->text = text;
}
}  // namespace

// ---------------------------------------------------------------------------
// Lifecycle

bool UIManager::PanelIsOpen() { return panelIsOpen.Get(); }

// The flag is shared by the whole UI and not tied to one panel: StarsPopup sets it on opening and
// clears it on closing.
void UIManager::SetPanelIsOpen(bool value) {
    Log::Info(std::string("Panel is open now: ") + TrueFalse(value));
    panelIsOpen.Get() = value;
}

void UIManager::LogName(const std::string& name) const {
    if (isDebug) DLog::DPrintAutoColor(name, DLog::magenta);
}

void UIManager::Initialize() {
    SetEnabled(true);
    // The coin animator doubles as the sign that the HUD exists. A second Initialize keeps the
    // widgets and only wires and resets them again.
    if (!hud_.coinsPanelAnimator) {
        hud_ = HudLayout::Build(sceneObject());
        SetBonusMarkerCount(3);  // until a chain says how long it is
    }
    WireButtons();
    // UpdateStat triggers its plus and minus animations on these, and skips them for a bar that
    // has no animator.
    motherMoodBarAnim = hud_.motherMoodbar->sceneObject().GetComponent<Animator>();
    babyHealthBarAnim = hud_.babyHealthBar->sceneObject().GetComponent<Animator>();
    moralityBarAnim = hud_.moralityBar->sceneObject().GetComponent<Animator>();
    hud_.settingsPanelAnimator->sceneObject().transform().localPosition = glm::vec3(0.0f);
    hud_.settingsPanelAnimator->SetBool("IsShow", false);
}

// Wires an answer so that the button is locked before its target runs, which keeps a quick second
// tap from answering twice. The target is a plain function pointer, so the lambdas passed in can't
// capture anything and reach the game through Flow(). alive_ goes along with the lock, whose work
// outlasts this call.
void UIManager::WireAnswer(Button& button, void (*target)()) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this, &button, target] {
        GenericUI::LockButton(button, 1.0f, alive_);
        target();
        Haptics::Vibrate();
    });
}

void UIManager::WireButtons() {
    hud_.showSettingsPanelButton->onClick.RemoveAllListeners();
    hud_.showSettingsPanelButton->onClick.AddListener([this] { ShowSettingsPanel(); });
    hud_.vibrationButton->onClick.RemoveAllListeners();
    hud_.vibrationButton->onClick.AddListener([] { Flow().OnClick_ChangeVibrationState(); });
    hud_.soundButton->onClick.RemoveAllListeners();
    hud_.soundButton->onClick.AddListener([] { Flow().OnClick_ChangeSoundState(); });
    WireAnswer(*hud_.option1Button, [] { Flow().OnClick_Option(1); });
    WireAnswer(*hud_.option2Button, [] { Flow().OnClick_Option(2); });
    WireAnswer(*hud_.optionRVButton, [] { Flow().OnClickRVOption(); });
    WireAnswer(*hud_.nextLevelButton, [] { Flow().OnClick_EndOfTalk(); });
}

void UIManager::OnFrame() {
    LowerCoinsWhenLanded();
    // The three-answer layout brings the rewarded answer in; the two-answer one takes it out.
    SceneObject& rv = hud_.optionRVButton->sceneObject();
    // The three-answer flag is checked first and wins if both are set. With neither set the button
    // keeps its state, so it doesn't vanish from a layout that is just closing.
    if (hud_.questionPanelAnimator->GetBool("IsShowX3"))
        rv.SetActive(true);
    else if (hud_.questionPanelAnimator->GetBool("IsShow"))
        rv.SetActive(false);
    if (rv.activeInHierarchy()) hud_.optionRVButton->interactable = true;
}

// ---------------------------------------------------------------------------
// Level texts

void UIManager::UpdateUI(const LevelData& levelData) {
    LogName("UpdateUI");
    // Each option is checked before it is read, because a level may have fewer than three. A
    // button without a matching option keeps its earlier text; the rewarded one also needs the
    // level's own flag.
    if (!levelData.options.empty()) SetButtonText(hud_.option1Button, WithBabyName(levelData.options[0].OptionText()));
    if (levelData.options.size() > 1) SetButtonText(hud_.option2Button, WithBabyName(levelData.options[1].OptionText()));
    if (levelData.isHaveRVOption && levelData.options.size() > 2)
        SetButtonText(hud_.optionRVButton, WithBabyName(levelData.options[2].OptionText()));
    SetTalk(*hud_.questionNameText, *hud_.questionText, levelData.QuestionPersonNameText(),
            WithBabyName(levelData.QuestionText()));
}

void UIManager::UpdateAddCoins(int coins) { hud_.addCoinsText->text = Plus(coins); }

void UIManager::SetDialog(const std::string& speaker, const std::string& text) {
    SetTalk(*hud_.dialogNameText, *hud_.dialogText, speaker, text);
}

void UIManager::SetThought(const std::string& speaker, const std::string& text) {
    SetTalk(*hud_.thoughtNameText, *hud_.thoughtText, speaker, text);
}

void UIManager::SetResult(const std::string& speaker, const std::string& text) {
    SetTalk(*hud_.resultNameText, *hud_.resultText, speaker, text);
}

// ---------------------------------------------------------------------------
// Week progress

void UIManager::ProgressBarInit(bool isLoad) {
    LogName("ProgressBarInit");
    for (SceneObject* marker : hud_.progressLevels) marker->SetActive(false);
    if (isLoad) {
        // A count past the markers lights them all; a negative one is damage.
        progressCounter = LoadData::LoadInRange(SaveKeys::progressCounter, 0, 0, INT_MAX);
    } else {
        progressCounter = 0;
        Store().SetInt(SaveKeys::progressCounter, 0);
    }
    int week = MainData::Get().currentWeek;
    // Weeks are counted from 0 but shown from 1: week 0 reads "1" with "2" as the next.
    hud_.currentWeekText->text = std::to_string(week + 1);
    hud_.nextWeekText->text = std::to_string(week + 2);
    // Only the number of lit markers is capped, not the counter. With five markers and a saved 7,
    // five light up and progressCounter stays 7.
    int lit = std::min(progressCounter, static_cast<int>(hud_.progressLevels.size()));
    for (int i = 0; i < lit; ++i) hud_.progressLevels[i]->SetActive(true);
}

void UIManager::ProgressBarUpdate() {
    LogName("ProgressBarUpdate");
    if (progressCounter >= static_cast<int>(hud_.progressLevels.size())) return;
    // The counter is also the index of the next unlit marker: at 2 it lights the third one, then
    // becomes 3 and is saved. With the row full, the method returned above without counting or
    // saving.
    hud_.progressLevels[progressCounter]->SetActive(true);
    ++progressCounter;
    Store().SetInt(SaveKeys::progressCounter, progressCounter);
}

void UIManager::ProgressBarUpdateMinus() {
    LogName("ProgressBarUpdateMinus");
    // Steps back before touching the marker, mirroring ProgressBarUpdate: 3 becomes 2 and the
    // marker at index 2 goes out. At 0 it stays 0. A counter beyond the row just shrinks until it
    // reaches a real marker again.
    progressCounter = std::max(0, progressCounter - 1);
    if (progressCounter < static_cast<int>(hud_.progressLevels.size())) hud_.progressLevels[progressCounter]->SetActive(false);
    Store().SetInt(SaveKeys::progressCounter, progressCounter);
}

// Sets the bonus row to exactly num lit markers, so it can go down as well as up. Markers past the
// chain's length stay dark even if num is larger: with 3 in use, a num of 5 lights 3.
void UIManager::BonusProgressBarUpdate(int num) {
    LogName("BonusProgressBarUpdate");
    for (int i = 0; i < static_cast<int>(hud_.bonusProgressLevels.size()); ++i)
        hud_.bonusProgressLevels[i]->SetActive(i < num && i < bonusMarkerCount_);
}

void UIManager::SetBonusMarkerCount(int count) {
    int markers = static_cast<int>(hud_.bonusProgressLevels.size());
    // Clamping from 1 to markers needs the layout to hold at least one marker, as the upper bound
    // may not lie below the lower one.
    bonusMarkerCount_ = std::clamp(count, 1, markers);
    for (int i = 0; i < markers; ++i) {
        bool used = i < bonusMarkerCount_;
        hud_.bonusProgressSlots[i]->SetActive(used);
        // A slot that drops out takes its lit marker with it. Markers still in use keep their
        // state, so changing the length doesn't reset the progress shown.
        if (!used) hud_.bonusProgressLevels[i]->SetActive(false);
        Rect place = HudLayout::MarkerRect(i, bonusMarkerCount_);
        // Slot and lit marker get the same rectangle, so that the lit one covers its slot exactly.
        // The place depends on the count as well as the index, which is why the whole row is laid
        // out again.
        for (SceneObject* object : {hud_.bonusProgressSlots[i], hud_.bonusProgressLevels[i]}) {
            UiRect* rect = object->GetComponent<UiRect>();
            rect->offsetMin = {place.x, place.y};
            rect->offsetMax = {place.x + place.width, place.y + place.height};
        }
    }
}

int UIManager::bonusMarkersLit() const {
    // Counts from the scene objects themselves, so there is no second counter to keep in step.
    // Each marker's own flag is used, whether or not the bar around it is showing.
    return static_cast<int>(std::count_if(hud_.bonusProgressLevels.begin(), hud_.bonusProgressLevels.end(),
                                          [](const SceneObject* marker) { return marker->activeSelf(); }));
}

// ---------------------------------------------------------------------------
// Stats and money

void UIManager::SetChangeLabel(TextLabel& label, int value, bool reset) {
    // 20 reads "+20" in plusColor and -15 reads "-15" in minusColor. A change of 0, or a reset,
    // still updates text and colour but doesn't turn the label on; nor does it turn off one that
    // is already showing.
    label.text = value > 0 ? Plus(value) : std::to_string(value);
    label.color = value > 0 ? plusColor : minusColor;
    if (value != 0 && !reset) label.sceneObject().SetActive(true);
}

// Shared path of the three stat bars: current sets the fill and number, value is the change that
// led there. A reset moves the bar without animation, glow or floating chip, as for a value that
// was loaded and not earned.
void UIManager::UpdateStat(StatBar bar, int current, int value, bool reset) {
    // The cast comes before the division, so a half-full bar gives 0.5 and isn't cut to 0 by
    // whole-number division.
    GenericUI::UpdateFillAmount(*bar.bar, static_cast<float>(current) / MainData::kStatMax);
    if (value != 0 && !reset && bar.animator) GenericUI::TriggerAnim(*bar.animator, value > 0 ? "IsPlus" : "IsMinus");
    // The glow and the floating change show in every progression: they are how a change reads at a glance.
    if (!reset && bar.feedback) bar.feedback->Play(value);
    // The numbers and change labels belong to progression 0 alone; in the others the method ends
    // here.
    if (MainData::Progression() != 0) return;
    bar.number->text = std::to_string(current);
    SetChangeLabel(*bar.change, value, reset);
}

// The bar shows what MainData holds now, so the new mood must be stored there before this call;
// value only describes the change. UpdateBabyHealth and UpdateMorality work the same way.
void UIManager::UpdateMotherMood(int value, bool reset) {
    LogName("UpdateMotherMood");
    UpdateStat({hud_.motherMoodbar, hud_.motherMoodText, hud_.changeMotherMoodText, motherMoodBarAnim,
                hud_.motherMoodFeedback},
               MainData::Get().currentMotherMood, value, reset);
}

void UIManager::UpdateBabyHealth(int value, bool reset) {
    LogName("UpdateBabyHealth");
    UpdateStat({hud_.babyHealthBar, hud_.babyHealthText, hud_.changeBabyHealthText, babyHealthBarAnim,
                hud_.babyHealthFeedback},
               MainData::Get().currentBabyHealth, value, reset);
}

void UIManager::UpdateMorality(int value, bool reset) {
    LogName("UpdateMorality");
    UpdateStat({hud_.moralityBar, hud_.moralityText, hud_.changeMoralityText, moralityBarAnim, hud_.moralityFeedback},
               MainData::Get().currentMorality, value, reset);
}

void UIManager::ChangeMoneyAnim(int changeMoney, bool reset) {
    LogName("ChangeMoneyAnim");
    std::string sign = changeMoney > 0 ? "+" : "";
    Log::Info("ChaneMoneyAnim: " + std::to_string(changeMoney) + ", reset: " + TrueFalse(reset) + ", text: " + sign +
              std::to_string(changeMoney));
    // Sets the fixed change label only. The floating chip at the coin counter is started
    // separately, through FloatMoneyChange.
    SetChangeLabel(*hud_.changeMoneyText, changeMoney, reset);
}

// ---------------------------------------------------------------------------
// Feedback at a glance

const StatBarFeedback* UIManager::Feedback(int bar) const {
    // The order sets the bar numbers: 0 for mood, 1 for baby health, 2 for morality. Another
    // number gives null, which BarDelta and BarGlow turn into an empty text.
    const StatBarFeedback* bars[] = {hud_.motherMoodFeedback, hud_.babyHealthFeedback, hud_.moralityFeedback};
    return bar >= 0 && bar < 3 ? bars[bar] : nullptr;
}

std::string UIManager::BarDelta(int bar) const {
    const StatBarFeedback* feedback = Feedback(bar);
    return feedback ? feedback->lastDelta() : "";
}

std::string UIManager::BarGlow(int bar) const {
    const StatBarFeedback* feedback = Feedback(bar);
    return feedback ? feedback->glowing() : "";
}

void UIManager::FloatMoneyChange(int change) {
    // A change of 0 is passed on too, because it ends a float still running and clears its text.
    if (hud_.moneyFeedback) hud_.moneyFeedback->Play(change);
}

std::string UIManager::moneyDelta() const { return hud_.moneyFeedback ? hud_.moneyFeedback->lastDelta() : ""; }

void UIManager::ShowToast(const std::string& text) {
    if (hud_.toast) hud_.toast->Show(text);
}

std::string UIManager::toastText() const { return hud_.toast ? hud_.toast->text() : ""; }
bool UIManager::toastShowing() const { return hud_.toast && hud_.toast->showing(); }

// Lifts the coin counter to the end of its siblings and shows it while a reward lands.
// coinsWanted_ is left alone, so LowerCoinsWhenLanded can still tell whether the counter should
// stay afterwards.
void UIManager::KeepCoinsOnTop() {
    SceneObject& coins = hud_.coinsPanelAnimator->sceneObject();
    // The home index is taken only when the counter isn't raised yet. A second reward during the
    // first would otherwise record the top position as home. It does renew coinsRaisedAt_, which
    // extends the stay.
    if (coinsHomeIndex_ < 0) coinsHomeIndex_ = coins.SiblingIndex();
    coins.SetSiblingIndex(INT_MAX);
    SetFlag(hud_.coinsPanelAnimator, "IsShow", true);
    coinsRaisedAt_ = Engine::Current().clock().unscaledTime();
}

// Ends the raised state when both the minimum time has passed and no coin burst is running; until
// then each frame returns early. A home index of -1 means the counter isn't raised.
void UIManager::LowerCoinsWhenLanded() {
    if (coinsHomeIndex_ < 0) return;
    if (Engine::Current().clock().unscaledTime() - coinsRaisedAt_ < kCoinsOnTopSeconds) return;
    // The manager is asked for bursts only if one already exists; without it, time alone decides.
    if (EffectsManager::HasInstance() && EffectsManager::Get().runningBursts() > 0) return;
    hud_.coinsPanelAnimator->sceneObject().SetSiblingIndex(coinsHomeIndex_);
    coinsHomeIndex_ = -1;
    // Applies the latest wish: if HideCoinsPanel was called while the counter was raised, it is
    // hidden now; after ShowCoinsPanel it stays.
    SetFlag(hud_.coinsPanelAnimator, "IsShow", coinsWanted_);
}

float UIManager::dayFadeAlpha() const { return hud_.dayFade ? hud_.dayFade->alpha() : 0.0f; }
int UIManager::dayFadeCount() const { return hud_.dayFade ? hud_.dayFade->count() : 0; }

// ---------------------------------------------------------------------------
// HUD groups

void UIManager::SetFlag(Animator* animator, const char* flag, bool value) { GenericUI::PlayAnim(*animator, flag, value); }

void UIManager::ShowCoinsPanel() {
    // Remembered apart from the animator flag, because KeepCoinsOnTop can set that flag without
    // the screen having asked for the counter.
    coinsWanted_ = true;
    SetFlag(hud_.coinsPanelAnimator, "IsShow", true);
}
void UIManager::HideCoinsPanel() {
    coinsWanted_ = false;
    // A screen that opens while a reward lands hides the counter once the coins are in.
    if (!coinsOnTop()) SetFlag(hud_.coinsPanelAnimator, "IsShow", false);
}
void UIManager::ShowProgressBarPanel() { SetFlag(hud_.progressBarAnimator, "IsShow", true); }
void UIManager::HideProgressBarPanel() { SetFlag(hud_.progressBarAnimator, "IsShow", false); }
void UIManager::ShowBonusProgressBarPanel() { SetFlag(hud_.progressBarBonusAnimator, "IsShow", true); }
void UIManager::HideBonusProgressBarPanel() { SetFlag(hud_.progressBarBonusAnimator, "IsShow", false); }
void UIManager::ShowBarsPanel() { SetFlag(hud_.barsAnimator, "IsShow", true); }
void UIManager::HideBarsPanel() { SetFlag(hud_.barsAnimator, "IsShow", false); }
void UIManager::ShowSettingsButton() { SetFlag(hud_.showSettingsPanelButtonAnimator, "IsShow", true); }
void UIManager::HideSettingsButton() { SetFlag(hud_.showSettingsPanelButtonAnimator, "IsShow", false); }
void UIManager::ShowQuestionPanel() { SetFlag(hud_.questionPanelAnimator, "IsShow", true); }
void UIManager::HideQuestionPanel() { SetFlag(hud_.questionPanelAnimator, "IsShow", false); }
// The three-answer layout has its own flag on the same animator, so it must be closed by its own
// hide method; HideQuestionPanel leaves it open.
void UIManager::ShowQuestionWithRVOptionPanel() { SetFlag(hud_.questionPanelAnimator, "IsShowX3", true); }
void UIManager::HideQuestionWithRVOptionPanel() { SetFlag(hud_.questionPanelAnimator, "IsShowX3", false); }
void UIManager::ShowResultPanel() {
    LogName("ShowResultPanel");
    SetFlag(hud_.resultPanelAnimator, "IsShow", true);
    // A day that offers decorating shows the shop's button over its result.
    if (DecorBuyUI* shop = DecorBuyUI::Find()) shop->TryShowButtonPanel(true);
}
void UIManager::HideResultPanel() {
    SetFlag(hud_.resultPanelAnimator, "IsShow", false);
    // Takes back the button offered by ShowResultPanel. Both look the shop up at the time of the
    // call and do without it if there is none.
    if (DecorBuyUI* shop = DecorBuyUI::Find()) shop->TryShowButtonPanel(false);
}
void UIManager::ShowDialogPanel() { SetFlag(hud_.dialogPanelAnimator, "IsShow", true); }
void UIManager::HideDialogPanel() { SetFlag(hud_.dialogPanelAnimator, "IsShow", false); }
void UIManager::ShowThoughtPanel() { SetFlag(hud_.thoughtPanelAnimator, "IsShow", true); }
void UIManager::HideThoughtPanel() { SetFlag(hud_.thoughtPanelAnimator, "IsShow", false); }

// ---------------------------------------------------------------------------
// Settings

void UIManager::ShowSettingsPanel() {
    Haptics::Vibrate();
    SettingsPanel::Instance()->OpenPanel();
}

void UIManager::HideSettingsPanel() {
    Haptics::Vibrate();
    SettingsPanel::Instance()->ClosePanel(false);
}

void UIManager::ActivateVibrationSprite(bool value) {
    // Changes the picture alone; the setting itself is switched by the game flow that the button
    // calls.
    GenericUI::SetSprite(*hud_.vibrationSettingsImage, value ? vibOnSprite : vibOffSprite);
}

void UIManager::ActivateSoundSprite(bool value) {
    GenericUI::SetSprite(*hud_.soundSettingsImage, value ? soundOnSprite : soundOffSprite);
}

// ---------------------------------------------------------------------------
// Windows

void UIManager::ShowWindow(PanelBase* panel) { panel->ShowPanel(); }

void UIManager::ShowStartPanel() { ShowWindow(hud_.startPanel); }

void UIManager::ShowWeekRewardPanel() {
    Log::Info("SHOW");
    ShowWindow(hud_.weekRewardPanel);
}

void UIManager::ShowGameOverPanel() {
    Log::Info("GAME OVER");
    ShowWindow(hud_.gameOverPanel);
}

void UIManager::ShowSpecialLevelOfferPanel() { ShowWindow(hud_.specialLevelOfferPanel); }
void UIManager::ShowBabyNamePanel() { ShowWindow(hud_.babyNamePanel); }
void UIManager::ShowOfferRestartGamePanel() { ShowWindow(hud_.offerRestartGamePanel); }
void UIManager::ShowGiftOfferPanel() { ShowWindow(hud_.giftOfferPanel); }
void UIManager::ShowSkinShopPanel() { ShowWindow(hud_.skinShopPanel); }

void UIManager::ShowRateUsPanel(bool isFromSettings) {
    Log::Info(std::string("Set to true UIManager.panelIsOpen? ") + TrueFalse(PanelIsOpen()));
    // StarsPopup isn't a PanelBase, so it can't go through ShowWindow. OpenPanel sets the open
    // flag itself, which means the line logged above shows the state from before the popup.
    hud_.rateUsPanel->OpenPanel(isFromSettings);
}

void UIManager::ShowUpgradeLocationPanel() {
    // This panel isn't part of hud_ and may not be there, in which case the call does nothing.
    if (upgradeLocationPanel) ShowWindow(upgradeLocationPanel);
}

void UIManager::SetCurrentPanel(SceneObject* panel) {
    LogName("SetCurrentPanel");
    _currentPanel = panel;
}

// Lists the objects whose animator has a show flag set, walking the tree from this object down
// with parents ahead of their children. It reads the flags and not what is drawn: a panel that is
// still sliding out is already missing, and HUD groups such as the coin counter are listed as well
// as windows.
std::vector<std::string> UIManager::OpenPanelNames() const {
    std::vector<std::string> names;
    // The lambda calls itself by name, which needs a declared std::function captured by reference;
    // auto wouldn't allow it here.
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        if (auto* animator = object.GetComponent<Animator>())
            if (animator->GetBool("IsShow") || animator->GetBool("IsShowX3")) names.push_back(object.name());
        for (const auto& child : object.children()) visit(*child);
    };
    visit(sceneObject());
    return names;
}
