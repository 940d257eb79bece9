#include "ui/UIManager.h"
#include "game/SaveKeys.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "game/DLog.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/LoadData.h"
#include "game/MainData.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Log.h"
#include "platform/widgets/TextLabel.h"
#include "ui/BabyNamePanel.h"
#include "ui/GameOverPanel.h"
#include "ui/GenericUI.h"
#include "ui/OfferRestartGamePanel.h"
#include "ui/RateGame.h"
#include "ui/SetValueWithAnim.h"
#include "ui/SettingsPanel.h"
#include "ui/SpecialLevelOfferPanel.h"
#include "ui/StarsPopup.h"
#include "ui/StartPanel.h"
#include "ui/UiFactory.h"
#include "ui/WeekRewardPanel.h"
#include "ui/audio/Haptics.h"

namespace {
constexpr int kWeekMarkers = 3;
constexpr int kBonusMarkers = 3;
constexpr float kStatMax = 150.0f;

PreferenceStore& Store() { return Engine::Current().preferences(); }
GameManager& Flow() { return GameManager::Get(); }

std::string WithBabyName(const std::string& text) { return MainData::Get().WithBabyName(text); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void SetButtonText(Button* button, const std::string& text) {
    if (auto* label = button->sceneObject().GetComponentInChildren<TextLabel>(true)) label->text = text;
}
}  // namespace

// ---------------------------------------------------------------------------
// Lifecycle

bool UIManager::PanelIsOpen() { return panelIsOpenGeneration == Engine::Generation() && panelIsOpen; }

void UIManager::SetPanelIsOpen(bool value) {
    Log::Info(std::string("Panel is open now: ") + TrueFalse(value));
    panelIsOpen = value;
    panelIsOpenGeneration = Engine::Generation();
}

void UIManager::LogName(const std::string& name) const {
    if (isDebug) DLog::DPrintAutoColor(name, DLog::magenta);
}

void UIManager::Initialize() {
    SetEnabled(true);
    if (!coinsPanelAnimator) BuildLayout();
    WireButtons();
    motherMoodBarAnim = motherMoodbar->sceneObject().GetComponent<Animator>();
    babyHealthBarAnim = babyHealthBar->sceneObject().GetComponent<Animator>();
    moralityBarAnim = moralityBar->sceneObject().GetComponent<Animator>();
    settingsPanelAnimator->sceneObject().transform().localPosition = glm::vec3(0.0f);
    settingsPanelAnimator->SetBool("IsShow", false);
}

void UIManager::WireAnswer(Button& button, void (*target)()) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this, &button, target] {
        GenericUI::LockButton(button, 1.0f, alive_);
        target();
        Haptics::Vibrate();
    });
}

void UIManager::WireButtons() {
    showSettingsPanelButton->onClick.RemoveAllListeners();
    showSettingsPanelButton->onClick.AddListener([this] { ShowSettingsPanel(); });
    vibrationButton->onClick.RemoveAllListeners();
    vibrationButton->onClick.AddListener([] { Flow().OnClick_ChangeVibrationState(); });
    soundButton->onClick.RemoveAllListeners();
    soundButton->onClick.AddListener([] { Flow().OnClick_ChangeSoundState(); });
    WireAnswer(*option1Button, [] { Flow().OnClick_Option(1); });
    WireAnswer(*option2Button, [] { Flow().OnClick_Option(2); });
    WireAnswer(*optionRVButton, [] { Flow().OnClickRVOption(); });
    WireAnswer(*nextLevelButton, [] { Flow().OnClick_EndOfTalk(); });
}

void UIManager::OnFrame() {
    // The three-answer layout brings the rewarded answer in; the two-answer one takes it out.
    SceneObject& rv = optionRVButton->sceneObject();
    if (questionPanelAnimator->GetBool("IsShowX3"))
        rv.SetActive(true);
    else if (questionPanelAnimator->GetBool("IsShow"))
        rv.SetActive(false);
    if (rv.activeInHierarchy()) optionRVButton->interactable = true;
}

// ---------------------------------------------------------------------------
// Level texts

void UIManager::UpdateUI(const LevelData& levelData) {
    LogName("UpdateUI");
    if (levelData.options.size() > 0) SetButtonText(option1Button, WithBabyName(levelData.options[0].OptionText()));
    if (levelData.options.size() > 1) SetButtonText(option2Button, WithBabyName(levelData.options[1].OptionText()));
    if (levelData.isHaveRVOption && levelData.options.size() > 2)
        SetButtonText(optionRVButton, WithBabyName(levelData.options[2].OptionText()));
    std::string asker = levelData.QuestionPersonNameText();
    questionNameText->text = asker.empty() ? MainData::Get().mainPersonName() : asker;
    questionText->text = WithBabyName(levelData.QuestionText());
}

void UIManager::UpdateAddCoins(int coins) { addCoinsText->text = "+" + std::to_string(coins); }

// ---------------------------------------------------------------------------
// Week progress

void UIManager::ProgressBarInit(bool isLoad) {
    LogName("ProgressBarInit");
    for (SceneObject* marker : progressLevels) marker->SetActive(false);
    if (isLoad) {
        // A count past the markers lights them all; a negative one is damage.
        progressCounter = LoadData::LoadInRange(SaveKeys::progressCounter, 0, 0, INT_MAX);
    } else {
        progressCounter = 0;
        Store().SetInt(SaveKeys::progressCounter, 0);
    }
    int week = MainData::Get().currentWeek;
    currentWeekText->text = std::to_string(week + 1);
    nextWeekText->text = std::to_string(week + 2);
    int lit = std::min(progressCounter, static_cast<int>(progressLevels.size()));
    for (int i = 0; i < lit; ++i) progressLevels[i]->SetActive(true);
}

void UIManager::ProgressBarUpdate() {
    LogName("ProgressBarUpdate");
    if (progressCounter >= static_cast<int>(progressLevels.size())) return;
    progressLevels[progressCounter]->SetActive(true);
    ++progressCounter;
    Store().SetInt(SaveKeys::progressCounter, progressCounter);
}

void UIManager::ProgressBarUpdateMinus() {
    LogName("ProgressBarUpdateMinus");
    progressCounter = std::max(0, progressCounter - 1);
    if (progressCounter < static_cast<int>(progressLevels.size())) progressLevels[progressCounter]->SetActive(false);
    Store().SetInt(SaveKeys::progressCounter, progressCounter);
}

void UIManager::BonusProgressBarUpdate(int num) {
    LogName("BonusProgressBarUpdate");
    for (int i = 0; i < static_cast<int>(bonusProgressLevels.size()); ++i) bonusProgressLevels[i]->SetActive(i < num);
}

// ---------------------------------------------------------------------------
// Stats and money

void UIManager::SetChangeLabel(TextLabel& label, int value, bool reset) {
    label.text = (value > 0 ? "+" : "") + std::to_string(value);
    label.color = value > 0 ? plusColor : minusColor;
    if (value != 0 && !reset) label.sceneObject().SetActive(true);
}

void UIManager::UpdateStat(StatBar bar, int current, int value, bool reset) {
    GenericUI::UpdateFillAmount(*bar.bar, static_cast<float>(current) / kStatMax);
    if (value != 0 && !reset && bar.animator) GenericUI::TriggerAnim(*bar.animator, value > 0 ? "IsPlus" : "IsMinus");
    if (MainData::Progression() != 0) return;
    bar.number->text = std::to_string(current);
    SetChangeLabel(*bar.change, value, reset);
}

void UIManager::UpdateMotherMood(int value, bool reset) {
    LogName("UpdateMotherMood");
    UpdateStat({motherMoodbar, motherMoodText, changeMotherMoodText, motherMoodBarAnim},
               MainData::Get().currentMotherMood, value, reset);
}

void UIManager::UpdateBabyHealth(int value, bool reset) {
    LogName("UpdateBabyHealth");
    UpdateStat({babyHealthBar, babyHealthText, changeBabyHealthText, babyHealthBarAnim},
               MainData::Get().currentBabyHealth, value, reset);
}

void UIManager::UpdateMorality(int value, bool reset) {
    LogName("UpdateMorality");
    UpdateStat({moralityBar, moralityText, changeMoralityText, moralityBarAnim}, MainData::Get().currentMorality,
               value, reset);
}

void UIManager::ChangeMoneyAnim(int changeMoney, bool reset) {
    LogName("ChangeMoneyAnim");
    std::string sign = changeMoney > 0 ? "+" : "";
    Log::Info("ChaneMoneyAnim: " + std::to_string(changeMoney) + ", reset: " + TrueFalse(reset) + ", text: " + sign +
              std::to_string(changeMoney));
    SetChangeLabel(*changeMoneyText, changeMoney, reset);
}

// ---------------------------------------------------------------------------
// HUD groups

void UIManager::SetFlag(Animator* animator, const char* flag, bool value) { GenericUI::PlayAnim(*animator, flag, value); }

void UIManager::ShowCoinsPanel() { SetFlag(coinsPanelAnimator, "IsShow", true); }
void UIManager::HideCoinsPanel() { SetFlag(coinsPanelAnimator, "IsShow", false); }
void UIManager::ShowProgressBarPanel() { SetFlag(progressBarAnimator, "IsShow", true); }
void UIManager::HideProgressBarPanel() { SetFlag(progressBarAnimator, "IsShow", false); }
void UIManager::ShowBonusProgressBarPanel() { SetFlag(progressBarBonusAnimator, "IsShow", true); }
void UIManager::HideBonusProgressBarPanel() { SetFlag(progressBarBonusAnimator, "IsShow", false); }
void UIManager::ShowBarsPanel() { SetFlag(barsAnimator, "IsShow", true); }
void UIManager::HideBarsPanel() { SetFlag(barsAnimator, "IsShow", false); }
void UIManager::ShowSettingsButton() { SetFlag(showSettingsPanelButtonAnimator, "IsShow", true); }
void UIManager::HideSettingsButton() { SetFlag(showSettingsPanelButtonAnimator, "IsShow", false); }
void UIManager::ShowQuestionPanel() { SetFlag(questionPanelAnimator, "IsShow", true); }
void UIManager::HideQuestionPanel() { SetFlag(questionPanelAnimator, "IsShow", false); }
void UIManager::ShowQuestionWithRVOptionPanel() { SetFlag(questionPanelAnimator, "IsShowX3", true); }
void UIManager::HideQuestionWithRVOptionPanel() { SetFlag(questionPanelAnimator, "IsShowX3", false); }
void UIManager::ShowResultPanel() {
    LogName("ShowResultPanel");
    SetFlag(resultPanelAnimator, "IsShow", true);
}
void UIManager::HideResultPanel() { SetFlag(resultPanelAnimator, "IsShow", false); }
void UIManager::ShowDialogPanel() { SetFlag(dialogPanelAnimator, "IsShow", true); }
void UIManager::HideDialogPanel() { SetFlag(dialogPanelAnimator, "IsShow", false); }
void UIManager::ShowThoughtPanel() { SetFlag(thoughtPanelAnimator, "IsShow", true); }
void UIManager::HideThoughtPanel() { SetFlag(thoughtPanelAnimator, "IsShow", false); }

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
    GenericUI::SetSprite(*vibrationSettingsImage, value ? vibOnSprite : vibOffSprite);
}

void UIManager::ActivateSoundSprite(bool value) {
    GenericUI::SetSprite(*soundSettingsImage, value ? soundOnSprite : soundOffSprite);
}

// ---------------------------------------------------------------------------
// Windows

void UIManager::ShowWindow(PanelBase* panel) { panel->ShowPanel(); }

void UIManager::ShowStartPanel() { ShowWindow(startPanel); }

void UIManager::ShowWeekRewardPanel() {
    Log::Info("SHOW");
    ShowWindow(weekRewardPanel);
}

void UIManager::ShowGameOverPanel() {
    Log::Info("GAME OVER");
    ShowWindow(gameOverPanel);
}

void UIManager::ShowSpecialLevelOfferPanel() { ShowWindow(specialLevelOfferPanel); }
void UIManager::ShowBabyNamePanel() { ShowWindow(babyNamePanel); }
void UIManager::ShowOfferRestartGamePanel() { ShowWindow(offerRestartGamePanel); }

void UIManager::ShowRateUsPanel(bool isFromSettings) {
    Log::Info(std::string("Set to true UIManager.panelIsOpen? ") + TrueFalse(PanelIsOpen()));
    rateUsPanel->OpenPanel(isFromSettings);
}

void UIManager::SetCurrentPanel(SceneObject* panel) {
    LogName("SetCurrentPanel");
    _currentPanel = panel;
}

std::vector<std::string> UIManager::OpenPanelNames() const {
    std::vector<std::string> names;
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        if (auto* animator = object.GetComponent<Animator>())
            if (animator->GetBool("IsShow") || animator->GetBool("IsShowX3")) names.push_back(object.name());
        for (const auto& child : object.children()) visit(*child);
    };
    visit(sceneObject());
    return names;
}

// ---------------------------------------------------------------------------
// Layout: the HUD at the top, the talk at the bottom, the windows over both.

void UIManager::BuildLayout() {
    SceneObject& root = sceneObject();
    if (!root.GetComponent<UiRect>()) root.AddComponent<UiRect>()->Stretch();
    if (!RateGame::Instance()) root.AddComponent<RateGame>();
    BuildTalk(root);
    BuildProgressBars(root);
    BuildStatBars(root);
    BuildCoinsPanel(root);
    BuildSettingsButton(root);
    BuildWindows(root);
}

void UIManager::BuildCoinsPanel(SceneObject& root) {
    Image& panel = UiFactory::Panel(root, "CoinsPanel", {40, 70, 380, 120}, Palette::cream, 60);
    SceneObject& coins = panel.sceneObject();
    coinsPanelAnimator = &UiFactory::ShowHide(coins);
    UiFactory::Icon(coins, "CoinIcon", {20, 15, 90, 90}, "coin", Palette::gold);
    energyCoffeePS = &UiFactory::Node(coins, "EnergyCoffeePS", {20, 15, 90, 90});
    TextLabel& value = UiFactory::Label(coins, "CoinsValue", {124, 0, 236, 120}, "0", 60, Palette::plum, true,
                                        TextAlignment::Left);
    coinsValue = value.sceneObject().AddComponent<SetValueWithAnim>();
    coinsValue->valueName = "money";
    coinsValue->valueText = &value;
    coinsValue->animSpeed = 4.0f;
    changeMoneyText = &UiFactory::Label(coins, "ChangeMoneyText", {124, 124, 236, 56}, "", 44, Palette::mint, true,
                                        TextAlignment::Left);
    changeMoneyText->sceneObject().SetActive(false);
    addCoinsText = &UiFactory::Label(coins, "AddCoinsText", {124, 184, 236, 56}, "", 44, Palette::mint, true,
                                     TextAlignment::Left);
}

void UIManager::BuildSettingsButton(SceneObject& root) {
    showSettingsPanelButton = &UiFactory::MakeButton(root, "ShowSettingsPanelButton", {900, 70, 140, 140},
                                                     ButtonStyle::Secondary);
    showSettingsPanelButton->sceneObject().GetComponent<Image>()->cornerRadius = 70;
    UiFactory::Icon(showSettingsPanelButton->sceneObject(), "SettingsIcon", {25, 25, 90, 90}, "settings",
                    Palette::plum);
    showSettingsPanelButtonAnimator = &UiFactory::ShowHide(showSettingsPanelButton->sceneObject());
}

namespace {
// One week bar: the two week numbers at its ends and its markers, lit from the left.
std::vector<SceneObject*> BuildMarkerBar(SceneObject& bar, const std::string& markerName, int count, glm::vec4 lit) {
    UiFactory::Panel(bar, "Track", {150, 44, 500, 22}, Palette::track, 11).raycastTarget = false;
    std::vector<SceneObject*> markers;
    for (int i = 0; i < count; ++i) {
        float x = 150 + 500.0f * static_cast<float>(i + 1) / static_cast<float>(count + 1) - 40;
        UiFactory::Panel(bar, markerName + "Slot" + std::to_string(i), {x, 15, 80, 80}, Palette::track, 40);
        Image& marker = UiFactory::Panel(bar, markerName + std::to_string(i), {x, 15, 80, 80}, lit, 40);
        UiFactory::Icon(marker.sceneObject(), "Check", {15, 15, 50, 50}, "check");
        marker.sceneObject().SetActive(false);
        markers.push_back(&marker.sceneObject());
    }
    return markers;
}
}  // namespace

void UIManager::BuildProgressBars(SceneObject& root) {
    SceneObject& week = UiFactory::Panel(root, "ProgressBar", {140, 230, 800, 110}, Palette::cream, 55).sceneObject();
    progressBarAnimator = &UiFactory::ShowHide(week);
    currentWeekText = &UiFactory::Label(week, "CurrentWeekText", {20, 5, 110, 100}, "1", 56, Palette::plum, true);
    nextWeekText = &UiFactory::Label(week, "NextWeekText", {670, 5, 110, 100}, "2", 56, Palette::plumSoft, true);
    progressLevels = BuildMarkerBar(week, "ProgressLevels", kWeekMarkers, Palette::rose);

    SceneObject& bonus =
        UiFactory::Panel(root, "ProgressBarBonus", {140, 230, 800, 110}, Palette::lavender, 55).sceneObject();
    progressBarBonusAnimator = &UiFactory::ShowHide(bonus);
    UiFactory::Icon(bonus, "BonusStartIcon", {40, 15, 80, 80}, "star", Palette::gold);
    UiFactory::Icon(bonus, "BonusEndIcon", {680, 15, 80, 80}, "star", Palette::gold);
    bonusProgressLevels = BuildMarkerBar(bonus, "BonusProgressLevels", kBonusMarkers, Palette::gold);
}

void UIManager::BuildStatBars(SceneObject& root) {
    SceneObject& bars = UiFactory::Node(root, "Bars", {40, 360, 1000, 140});
    barsAnimator = &UiFactory::ShowHide(bars);
    struct Row {
        const char* prefix;
        const char* barName;
        const char* icon;
        glm::vec4 colour;
        Image** bar;
        TextLabel** number;
        TextLabel** change;
    };
    Row rows[] = {
        {"MotherMood", "MotherMoodbar", "heart", Palette::rose, &motherMoodbar, &motherMoodText, &changeMotherMoodText},
        {"BabyHealth", "BabyHealthBar", "baby_bottle", Palette::mint, &babyHealthBar, &babyHealthText,
         &changeBabyHealthText},
        {"Morality", "MoralityBar", "star", Palette::gold, &moralityBar, &moralityText, &changeMoralityText},
    };
    float x = 0;
    for (const Row& row : rows) {
        std::string prefix = row.prefix;
        SceneObject& unit = UiFactory::Node(bars, prefix + "Stat", {x, 0, 320, 140});
        Image& badge = UiFactory::Panel(unit, prefix + "Badge", {0, 20, 96, 96}, Palette::cream, 48);
        UiFactory::Icon(badge.sceneObject(), prefix + "Icon", {14, 14, 68, 68}, row.icon, row.colour);
        Image& fill = UiFactory::Bar(unit, prefix + "Track", row.barName, {104, 40, 206, 56}, row.colour);
        fill.fillAmount = MainData::kStatStart / kStatMax;
        fill.sceneObject().AddComponent<Animator>();
        *row.bar = &fill;
        *row.number = &UiFactory::Label(unit, prefix + "Text", {104, 40, 206, 56}, "", 40, Palette::plum, true);
        *row.change = &UiFactory::Label(unit, "Change" + prefix + "Text", {104, 96, 206, 44}, "", 40, Palette::plum,
                                        true);
        (*row.change)->sceneObject().SetActive(false);
        x += 340;
    }
}

void UIManager::BuildTalk(SceneObject& root) {
    SceneObject& dialog = UiFactory::Panel(root, "DialogPanel", {60, 1300, 960, 420}, Palette::cream).sceneObject();
    dialogPanelAnimator = &UiFactory::ShowHide(dialog);
    dialogNameText = &UiFactory::Label(dialog, "DialogNameText", {40, 28, 880, 72}, "", 52, Palette::rose, true,
                                       TextAlignment::Left);
    dialogText = &UiFactory::Label(dialog, "DialogText", {40, 110, 880, 280}, "", 46, Palette::plum, false,
                                   TextAlignment::Left);

    SceneObject& thought =
        UiFactory::Panel(root, "ThoughtPanel", {60, 1300, 960, 420}, Palette::lavender, 96).sceneObject();
    thoughtPanelAnimator = &UiFactory::ShowHide(thought);
    UiFactory::Panel(thought, "Bubble1", {110, 440, 56, 56}, Palette::lavender, 28);
    UiFactory::Panel(thought, "Bubble2", {70, 510, 34, 34}, Palette::lavender, 17);
    thoughtNameText = &UiFactory::Label(thought, "ThoughtNameText", {60, 28, 840, 72}, "", 52, Palette::plumSoft,
                                        true, TextAlignment::Left);
    thoughtText = &UiFactory::Label(thought, "ThoughtText", {60, 110, 840, 280}, "", 46, Palette::plum, false,
                                    TextAlignment::Left);

    BuildQuestionPanel(root);
    BuildResultPanel(root);
}

void UIManager::BuildQuestionPanel(SceneObject& root) {
    SceneObject& question =
        UiFactory::Panel(root, "QuestionPanel", {40, 1060, 1000, 820}, Palette::cream).sceneObject();
    questionPanelAnimator = &UiFactory::ShowHide(question);
    questionPanelAnimator->SetBool("IsShowX3", false);
    questionNameText = &UiFactory::Label(question, "QuestionNameText", {40, 28, 920, 72}, "", 52, Palette::rose, true,
                                         TextAlignment::Left);
    questionText = &UiFactory::Label(question, "QuestionText", {40, 110, 920, 260}, "", 48, Palette::plum, false,
                                     TextAlignment::Left);
    option1Button = &UiFactory::CaptionButton(question, "Option1Button", {40, 400, 920, 170}, "", ButtonStyle::Secondary);
    option2Button = &UiFactory::CaptionButton(question, "Option2Button", {40, 610, 920, 170}, "", ButtonStyle::Secondary);
    // The rewarded answer floats above the card, in gold, marked with a video.
    optionRVButton = &UiFactory::MakeButton(question, "OptionRVButton", {40, -200, 920, 170}, ButtonStyle::Reward);
    SceneObject& rv = optionRVButton->sceneObject();
    rv.GetComponent<Image>()->color = Palette::gold;
    UiFactory::Icon(rv, "VideoIcon", {36, 40, 90, 90}, "video", Palette::plum);
    UiFactory::Label(rv, "OptionRVButtonText", {146, 0, 744, 170}, "", UiFactory::kTextSize, Palette::plum, true);
    rv.SetActive(false);
}

void UIManager::BuildResultPanel(SceneObject& root) {
    SceneObject& result = UiFactory::Panel(root, "ResultPanel", {40, 1200, 1000, 680}, Palette::cream).sceneObject();
    resultPanelAnimator = &UiFactory::ShowHide(result);
    resultNameText = &UiFactory::Label(result, "ResultNameText", {40, 28, 920, 72}, "", 52, Palette::rose, true,
                                       TextAlignment::Left);
    resultText = &UiFactory::Label(result, "ResultText", {40, 110, 920, 330}, "", 48, Palette::plum, false,
                                   TextAlignment::Left);
    nextLevelButton = &UiFactory::MakeButton(result, "NextLevelButton", {290, 480, 420, 150}, ButtonStyle::Primary);
    UiFactory::Icon(nextLevelButton->sceneObject(), "NextIcon", {165, 30, 90, 90}, "play");
}

namespace {
template <class P>
P* AddWindow(SceneObject& root, const char* name) {
    SceneObject& object = UiFactory::Fill(root, name);
    return object.AddComponent<P>();
}
}  // namespace

void UIManager::BuildWindows(SceneObject& root) {
    startPanel = AddWindow<StartPanel>(root, "StartPanel");
    weekRewardPanel = AddWindow<WeekRewardPanel>(root, "WeekRewardPanel");
    gameOverPanel = AddWindow<GameOverPanel>(root, "GameOverPanel");
    specialLevelOfferPanel = AddWindow<SpecialLevelOfferPanel>(root, "SpecialLevelOfferPanel");
    babyNamePanel = AddWindow<BabyNamePanel>(root, "BabyNamePanel");
    offerRestartGamePanel = AddWindow<OfferRestartGamePanel>(root, "OfferRestartGamePanel");
    SettingsPanel* settings = AddWindow<SettingsPanel>(root, "SettingsPanel");
    settingsPanelAnimator = settings->sceneObject().GetComponent<Animator>();
    BindSettingsSwitches(settings->sceneObject());
    rateUsPanel = AddWindow<StarsPopup>(root, "RateUsPanel");
}

void UIManager::BindSettingsSwitches(SceneObject& settings) {
    auto find = [&settings](const char* name) {
        SceneObject* object = settings.FindDescendant(name);
        TENDRELL_ASSERT(object, "the settings panel has no switch widget");
        return object;
    };
    vibrationButton = find("VibrationButton")->GetComponent<Button>();
    vibrationSettingsImage = find("VibrationSettingsImage")->GetComponent<Image>();
    soundButton = find("SoundButton")->GetComponent<Button>();
    soundSettingsImage = find("SoundSettingsImage")->GetComponent<Image>();
}
