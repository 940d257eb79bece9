/*
 * Explains a lost game and offers the ways on. UpdateInfo reads the three stats from MainData and
 * shows their cause, while OnFrame keeps the two ad buttons matched to the ad's readiness as long
 * as the panel is open. Presses pass through Wire, which locks the button briefly before running
 * the action, and the actions leave the actual restart or skip to GameManager.
 */
#include "ui/GameOverPanel.h"

#include "ads/AdsManager.h"
#include "game/GameManager.h"
#include "game/MainData.h"
#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Button.h"
#include "ui/GenericUI.h"
#include "ui/UiFactory.h"

namespace {
// Each bar as the game-over window names it: its icon, colour and text, in the order of GameRules::FailedStats.
struct BarLook {
    const char* icon;
    glm::vec4 colour;
    // The localization key, with the English text beside it handed to TextOr as the fallback.
    const char* entry;
    const char* english;
};
constexpr BarLook kBars[] = {
    {"heart", Palette::rose, "GAMEOVERMOOD", "Mother's mood ran out"},
    {"baby_bottle", Palette::mint, "GAMEOVERHEALTH", "Baby's health ran out"},
    {"star", Palette::gold, "GAMEOVERMORALITY", "Morality ran out"},
};
}  // namespace

std::string GameOverPanel::CauseText(const GameRules::Stats& stats) {
    std::string text;
    for (int bar : GameRules::FailedStats(stats)) {
        if (!text.empty()) text += "\n";
        // The failed bars come as indices into kBars, so the two orders must match. With the first
        // and third failed, the English text is "Mother's mood ran out", a line break, then
        // "Morality ran out".
        text += LocalizationDatabase::TextOr(kBars[bar].entry, kBars[bar].english);
    }
    return text;
}

void GameOverPanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    float top = UiFactory::ModalCard(panel, 1100);
    causeIcon = &UiFactory::Icon(panel, "BrokenHeartIcon", {460, top + 60, 160, 160}, "heart", Palette::coral);
    UiFactory::Label(panel, "TitleText", {120, top + 240, 840, 100}, "FAIL", UiFactory::kTitleSize, Palette::plum, true);
    causeText = &UiFactory::Label(panel, "CauseText", {100, top + 345, 880, 135}, "", 40, Palette::plumSoft, true);
    // The three buttons are 150 high and start 180 apart (510, 690, 870), which leaves 30 between
    // them.
    restartLevelButton =
        &UiFactory::MakeButton(panel, "RestartLevelButton", {140, top + 510, 800, 150}, ButtonStyle::Reward);
    UiFactory::Icon(restartLevelButton->sceneObject(), "VideoIcon", {40, 30, 90, 90}, "video", Palette::plum);
    UiFactory::Caption(panel, *restartLevelButton, "REVIVE", ButtonStyle::Reward, 110);
    skipLevelButton = &UiFactory::MakeButton(panel, "SkipLevelButton", {140, top + 690, 800, 150}, ButtonStyle::Reward);
    UiFactory::Icon(skipLevelButton->sceneObject(), "VideoIcon", {40, 30, 90, 90}, "video", Palette::plum);
    UiFactory::Caption(panel, *skipLevelButton, "SKIP LEVEL", ButtonStyle::Reward, 110);
    restartWeekButton =
        &UiFactory::MakeButton(panel, "RestartWeekButton", {140, top + 870, 800, 150}, ButtonStyle::Quiet);
    UiFactory::Icon(restartWeekButton->sceneObject(), "RestartIcon", {40, 30, 90, 90}, "restart", Palette::plum);
    UiFactory::Caption(panel, *restartWeekButton, "RESTART WEEK", ButtonStyle::Quiet, 110);
}

void GameOverPanel::Wire(Button& button, void (GameOverPanel::*action)()) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this, &button, action] {
        // The lock comes before the action, so a quick second press cannot start it twice. It
        // switches the component's enabled state, not interactable, which RefreshAdButtons
        // rewrites every frame and would otherwise undo the lock.
        GenericUI::LockButton(button, 1.0f, aliveToken());
        (this->*action)();
    });
}

void GameOverPanel::InitButtons() {
    Wire(*restartLevelButton, &GameOverPanel::RestartLevel);
    Wire(*restartWeekButton, &GameOverPanel::RestartWeek);
    Wire(*skipLevelButton, &GameOverPanel::SkipLevel);
}

void GameOverPanel::OnFrame() {
    if (panelIsOpen) RefreshAdButtons();
}

void GameOverPanel::UpdateInfo() {
    ShowCause();
    RefreshAdButtons();
}

void GameOverPanel::ShowCause() {
    const MainData& data = MainData::Get();
    GameRules::Stats stats{data.currentMotherMood, data.currentBabyHealth, data.currentMorality};
    causeText->text = CauseText(stats);
    std::vector<int> failed = GameRules::FailedStats(stats);
    // With no failed bar, front() would be undefined, so the icon keeps its last look. With
    // several, the icon shows the first and the text lists them all.
    if (failed.empty()) return;
    const BarLook& look = kBars[failed.front()];
    causeIcon->sprite = UiFactory::IconSprite(look.icon);
    causeIcon->color = look.colour;
}

void GameOverPanel::RefreshAdButtons() {
    bool ready = AdsManager::IsRewardAdsReady();
    restartLevelButton->interactable = ready;
    skipLevelButton->interactable = ready;
}

void GameOverPanel::RestartLevel() {
    // Hiding is handed over as a callback, so the panel stays up until GameManager calls it. The
    // callback captures this, hence the WhileAlive wrapper. RestartWeek waits for nothing and
    // hides at once.
    GameManager::Get().RestartLevel(WhileAlive([this] { HidePanel(); }));
}

void GameOverPanel::RestartWeek() {
    HidePanel();
    GameManager::Get().RestartWeek();
}

void GameOverPanel::SkipLevel() {
    GameManager::Get().SkipLevel(WhileAlive([this] { HidePanel(); }));
}
