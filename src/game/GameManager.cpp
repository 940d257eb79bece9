/*
 * Drives a day from its answer to the next day. OnClick_Option applies the chosen answer and shows
 * its result; OnClick_EndOfTalk then builds a queue of windows and shows one per call, and once
 * the queue is empty it moves on to the next regular level or along a bonus chain. The flag
 * showingWindows_ tells whether a queue is in progress, lastOptionNum_ remembers the answer so
 * that a restart can take it back, and bonusCounter_ follows the chain's bar. Progress lives in
 * MainData and the levels in LevelManager, so the level index is set there before a regular level
 * is created.
 */
#include "game/GameManager.h"
#include "game/base/Utility.h"
#include "game/base/SaveKeys.h"

#include <algorithm>
#include <climits>

#include "ads/AdsManager.h"
#include "ads/MyAdsSDK.h"
#include "game/base/CacheUtil.h"
#include "game/base/CoroutineActions.h"
#include "game/base/DLog.h"
#include "game/GameRules.h"
#include "game/LevelManager.h"
#include "game/MainData.h"
#include "game/TutorialsManager.h"
#include "services/MyAnalytics.h"
#include "services/MyAttribution.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIManager.h"
#include "game/StoryCast.h"
#include "ui/FeedbackCues.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Haptics.h"
#include "ui/camera/CameraController.h"
#include "wardrobe/DressManager.h"
#include "wardrobe/TummyManager.h"

namespace {
// These look the object up on each use instead of caching it, so they follow whichever engine and
// instances are current.
PreferenceStore& Store() { return Engine::Current().preferences(); }
MainData& Data() { return MainData::Get(); }
UIManager& Hud() { return UIManager::Get(); }
LevelManager& Levels() { return LevelManager::Get(); }

}  // namespace

bool GameManager::IsInitialized() { return isInitialized_.Get(); }

// The null result covers the case where Init leaves no instance, so callers have to test it.
GameManager* GameManager::Instance() {
    if (!IsInitialized()) Init();
    return HasInstance() ? Manager::Instance() : nullptr;
}

void GameManager::Created() { IsExitingGame.Get() = false; }

// Silent by default, since Initialize sets isDebug to false; the flag has to be switched on after
// that.
void GameManager::Log(const std::string& text) const {
    if (isDebug) DLog::DPrintAutoColor(text, DLog::blue);
}

void GameManager::Initialize() {
    windowsToShow.clear();
    isDebug = false;
    // Set before the calls below, so that an Instance() call made while they run does not enter
    // Init() again.
    isInitialized_.Get() = true;
    // The default of 1 means that a player with no stored choice starts with vibration on, and the
    // same holds for sound below.
    isVibration = Store().GetInt(SaveKeys::isVibration, 1) == 1;
    isSoundOn = Store().GetInt(SaveKeys::isSoundOn, 1) == 1;
    // Every haptic pulse of the game follows this switch.
    Haptics::SetVibrationGate([] { return GameManager::HasInstance() && GameManager::Get().isVibration; });
    UIManager& hud = Hud();
    hud.ActivateVibrationSprite(isVibration);
    hud.ActivateSoundSprite(isSoundOn);
    hud.ShowCoinsPanel();
    hud.ShowProgressBarPanel();
    hud.ShowBarsPanel();
    Levels().CreateLevel(Data().currentLevel);
    // The switch is read when the delayed action runs, not now, so a change of the sound setting
    // within that second is respected.
    CoroutineActions::ExecuteAction(1.0f, [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->ToggleMusic(GameManager::Get().isSoundOn);
    });
    if (Data().babyGender == -1) {
        Data().babyGender = 1;
        Store().SetInt(SaveKeys::babyGender, 1);
    }
}

void GameManager::StartGame() {
    Log("StartGame");
    if (LevelManager::IsFirstLevelOfWeek()) {
        Data().SetMotherMood(0);
        Data().SetBabyHealth(0);
        Data().SetMorality(0);
    } else {
        Data().LoadLevelStats();
    }
    Data().AddMoney(0, 1, true, false);
    Hud().ProgressBarInit(true);
}

// Passes the last answer's changes on multiplied by sign: +1 when it is chosen, -1 when
// RestartLevel takes it back. A motherMood change of 5 is thus passed as 5 and later as -5.
// Feedback is shown only for the first.
void GameManager::ApplyStatChanges(int sign) {
    const Level* level = Levels().currentLevel;
    // No lower bound is tested because lastOptionNum_ starts at 0 and is set only to an index
    // OnClick_Option has checked. The upper bound is needed because the current level may have
    // fewer answers than the one where it was set.
    if (!level || !level->levelData || lastOptionNum_ >= static_cast<int>(level->levelData->options.size())) return;
    LevelOptionData::StatChange change =
        GameRules::AnswerChange(level->levelData->options[lastOptionNum_], MyAdsSDK::ABValues());
    Data().SetMotherMood(sign * change.motherMood);
    Data().SetBabyHealth(sign * change.babyHealth);
    Data().SetMorality(sign * change.morality);
    if (sign > 0) FeedbackCues::StatChanges(change.motherMood, change.babyHealth, change.morality);
}

void GameManager::OnClick_Option(int optionNum) {
    Log("OnClick_Option " + std::to_string(optionNum));
    Level* level = Levels().currentLevel;
    // Answers are numbered from 1 on the buttons and from 0 in the data. In a level with two
    // answers, 2 becomes index 1 and is accepted, while 3 becomes index 2 and is refused.
    int index = optionNum - 1;
    if (!level || !level->levelData || index < 0 || index >= static_cast<int>(level->levelData->options.size())) {
        // Before "::" the name lookup skips functions, so this reaches the engine's log and not
        // the member function Log.
        Log::Error("Answer " + std::to_string(optionNum) + " does not exist in this level");
        return;
    }
    const LevelOptionData& option = level->levelData->options[index];
    UIManager& hud = Hud();
    hud.SetResult(option.ResultPersonNameText(), Data().WithBabyName(option.ResultText()));
    StoryCast::BringIn(*level, option);
    // Has to be set before ApplyStatChanges, which finds the answer through it.
    lastOptionNum_ = index;
    Data().AddMoney(option.optionChangeMoneyValue, 1, true, false);
    FeedbackCues::CoinGain(option.optionChangeMoneyValue);
    ApplyStatChanges(+1);
    // Answers in a bonus level are not saved, so StartSpecialLevel loads the stats saved before
    // the chain when it returns to the regular days.
    if (!level->isBonusLevel) Data().SaveLevelStats();
    if (level->levelData->isHaveRVOption)
        hud.HideQuestionWithRVOptionPanel();
    else
        hud.HideQuestionPanel();
    hud.ShowResultPanel();
    FeedbackCues::DayResult();
    // A bonus level's answer lights its own marker, so the last answer completes the chain's bar.
    if (isBonusLevels_)
        hud.BonusProgressBarUpdate(bonusCounter_);
    else
        hud.ProgressBarUpdate();
}

void GameManager::OnClickRVOption() {
    // The rewarded answer is the third one and takes the same path as an ordinary click, including
    // its range check.
    OnClick_Option(3);
    const Level* level = Levels().currentLevel;
    std::string description = level && level->levelData ? level->levelData->rvOptionEventDescription : "";
    AdsManager::LogRewardComplete(PlacementTypes::premium_choice, description);
}

// Takes a snapshot of the day's outcome and lets GameRules choose the windows and their order.
// Stats that change while the windows are open do not alter a queue already built. Without a
// current level the three level flags are false.
void GameManager::BuildWindowQueue() {
    Hud().HideResultPanel();
    windowsToShow.clear();
    showingWindows_ = true;
    MainData& data = Data();
    const Level* level = Levels().currentLevel;
    GameRules::TalkEnd end;
    end.stats = {data.currentMotherMood, data.currentBabyHealth, data.currentMorality};
    end.level = data.currentLevel;
    end.week = data.currentWeek;
    end.bonusLevel = level && level->isBonusLevel;
    end.offerGift = level && level->isOfferGiftLevel;
    end.specialOffer = level && level->isSpecialBonusOnEnd;
    end.rateUsDue = GameRules::IsRateUsDue(data.currentWeek, MyAdsSDK::ABValues(),
                                           Store().GetInt(SaveKeys::ShowRateUs, 0) != 0);
    windowsToShow = GameRules::WindowQueue(end);
}

void GameManager::ShowWindow(WindowEnum window) {
    UIManager& hud = Hud();
    switch (window) {
        case WindowEnum::GameOver:
            hud.ShowGameOverPanel();
            FeedbackCues::GameOver();
            // Ends the queue's run, so the next OnClick_EndOfTalk builds a new one from the stats
            // of that moment. SkipLevel relies on this after it has reset the stats.
            showingWindows_ = false;
            break;
        case WindowEnum::EndWeek: hud.ShowWeekRewardPanel(); break;
        case WindowEnum::SpecialLevelOffer:
            // The chain counts from zero each time it is offered; StartSpecialLevel raises the
            // counter but does not reset it.
            bonusCounter_ = 0;
            hud.BonusProgressBarUpdate(0);
            hud.ShowSpecialLevelOfferPanel();
            break;
        case WindowEnum::GiftOffer: hud.ShowGiftOfferPanel(); break;
        case WindowEnum::BabyName: hud.ShowBabyNamePanel(); break;
        case WindowEnum::OfferRestartGame: hud.ShowOfferRestartGamePanel(); break;
        case WindowEnum::RateUs: hud.ShowRateUsPanel(false); break;
        case WindowEnum::None: break;
    }
}

// Called once to end the talk and again after each window. With two windows queued, the first call
// builds the queue and shows one, the second shows the other, and the third finds the queue empty
// and moves on.
void GameManager::OnClick_EndOfTalk() {
    Log("OnClick_EndOfTalk");
    if (!showingWindows_) BuildWindowQueue();
    if (windowsToShow.empty()) {
        showingWindows_ = false;
        const Level* level = Levels().currentLevel;
        // A bonus level hands over the name of its follower, and StartSpecialLevel decides from
        // that name whether the chain goes on or ends.
        if (level && level->isBonusLevel)
            StartSpecialLevel(level->nextLevel);
        else
            NextLevelTransition();
        return;
    }
    WindowEnum window = windowsToShow.front();
    // Taken off before it is shown, so the queue holds only what is still to come if showing the
    // window leads back here.
    windowsToShow.erase(windowsToShow.begin());
    ShowWindow(window);
}

void GameManager::NextLevelTransition() {
    const Level* level = Levels().currentLevel;
    // Read before NextLevel, because the flag belongs to the level that is being left.
    if (level && level->isLastGiftChangeSkinLevel) {
        Log("SkinSetToDefault");
        if (DressManager* dress = DressManager::Find()) dress->UI_UndressGift();
    }
    NextLevel();
}

void GameManager::AdvanceLevelIndex() {
    MainData& data = Data();
    data.SetLevel(GameRules::NextLevelIndex(data.currentLevel, Levels().slotCount()));
}

void GameManager::NextLevel() {
    Log("NextLevel");
    // The new level, its week and the week's fresh stats commit together.
    PreferenceStore::Batch batch(Store());
    if (CameraController* camera = CameraController::Find()) camera->StopMove();
    MainData& data = Data();
    MyAnalytics::LogEvent("level_achieved");
    // Sent before the index advances, so the name carries the finished level: leaving level 12
    // sends "level_achieved_12".
    MyAttribution::LogEvent("level_achieved_" + std::to_string(data.currentLevel));
    AdvanceLevelIndex();
    // Uses the week as it stands after the advance. Week 10 gives 0.25 and week 40 gives 1.
    if (TummyManager* tummy = TummyManager::Find()) tummy->SetTummy(static_cast<float>(data.currentWeek) / 40.0f);
    if (LevelManager::IsFirstLevelOfWeek()) {
        data.ResetStats();
        UIManager& hud = Hud();
        hud.ProgressBarInit(false);
        hud.ShowBarsPanel();
        hud.ShowProgressBarPanel();
    }
    Levels().CreateLevel(data.currentLevel);
    FeedbackCues::NextDay();
    if (TutorialsManager* tutorials = TutorialsManager::Find()) tutorials->StartLevel(Levels().m_currentIndex);
}

// Goes one step along a bonus chain, or leaves it when the name is not a bonus template. In a
// chain of two, the first call shows the bar at 0 and sets the counter to 1, and the answer moves
// the bar to 1; the second call repeats this with 1 and 2; the third returns to the regular days.
void GameManager::StartSpecialLevel(const std::string& levelTemplate) {
    Log("StartSpecialLevel " + levelTemplate);
    showingWindows_ = false;
    UIManager& hud = Hud();
    if (LevelManager::IsBonusTemplate(levelTemplate)) {
        // Only the first level of the chain sets the marker count, since the length measured from
        // a later one would be shorter.
        if (!isBonusLevels_) hud.SetBonusMarkerCount(LevelManager::BonusChainLength(levelTemplate));
        isBonusLevels_ = true;
        hud.HideProgressBarPanel();
        hud.ShowBonusProgressBarPanel();
        hud.BonusProgressBarUpdate(bonusCounter_);
        bonusCounter_ += 1;
        Levels().CreateLevel(levelTemplate);
        return;
    }
    // The regular index stood still during the chain, so it moves on only now, past the day that
    // offered the chain.
    AdvanceLevelIndex();
    Levels().CreateLevel(Data().currentLevel);
    hud.ShowProgressBarPanel();
    hud.HideBonusProgressBarPanel();
    Data().LoadLevelStats();
    isBonusLevels_ = false;
}

void GameManager::RestartLevel(std::function<void()> callback) {
    AdsManager::ShowRewardAds(alive_.Guard([this, callback = std::move(callback)] {
        if (callback) callback();
        // The answer is taken back while the old level is still current, because both the stats
        // and the money are read from its data. An answer that gave 50 coins is undone with -50.
        // CreateLevel has to come after this.
        ApplyStatChanges(-1);
        const Level* level = Levels().currentLevel;
        if (level && level->levelData && lastOptionNum_ < static_cast<int>(level->levelData->options.size()))
            Data().AddMoney(-level->levelData->options[lastOptionNum_].optionChangeMoneyValue, 1, true, false);
        Hud().ProgressBarUpdateMinus();
        Levels().CreateLevel(Data().currentLevel);
    }));
}

void GameManager::SkipLevel(std::function<void()> callback) {
    AdsManager::ShowRewardAds(alive_.Guard([this, callback = std::move(callback)] {
        if (callback) callback();
        // Must come before OnClick_EndOfTalk, whose new queue is judged on the stats as they are
        // then.
        Data().ResetStats();
        AdsManager::LogRewardComplete(PlacementTypes::level_skip, std::nullopt);
        OnClick_EndOfTalk();
    }));
}

void GameManager::RestartWeek() {
    Log("RestartWeek");
    MainData& data = Data();
    data.ResetStats();
    Hud().ProgressBarInit(false);
    Store().SetInt(SaveKeys::SkinGiftTaken, 0);
    CacheUtil::Set(SaveKeys::GiftDressPP, std::string());
    // The level is worked out from the week that is still current, and CreateLevel below uses the
    // index set here.
    data.SetLevel(GameRules::FirstLevelOfWeek(data.currentWeek));
    // The restarted day builds its own window queue at its end, and a week
    // restarted from inside a bonus chain is a regular week again, whose bar lights.
    windowsToShow.clear();
    showingWindows_ = false;
    isBonusLevels_ = false;
    Levels().CreateLevel(data.currentLevel);
    Hud().HideBonusProgressBarPanel();
}

void GameManager::StartFromDay(int day) {
    MainData& data = Data();
    data.ResetStats();
    // The day is used directly as the level index, with no range check here, whereas StartFromWeek
    // first converts its week into that week's first level.
    data.SetLevel(day);
    Hud().ProgressBarInit(false);
    Levels().CreateLevel(data.currentLevel);
}

void GameManager::StartFromWeek(int week) {
    MainData& data = Data();
    data.ResetStats();
    data.SetLevel(GameRules::FirstLevelOfWeek(week));
    Hud().ProgressBarInit(false);
    Levels().CreateLevel(data.currentLevel);
}

void GameManager::ResetAll() {
    StartGame();
    MainData& data = Data();
    // Within int, as AddMoney takes it: money past that bound cannot come from play.
    data.AddMoney(-static_cast<int>(std::clamp(data.money, -double(INT_MAX), double(INT_MAX))), 1, true, false);
    data.SetLevel(0);
    data.ResetStats();
    Hud().ProgressBarInit(false);
    Levels().CreateLevel(0);
}

// Sets only the index; the level on screen stays until something creates a new one.
void GameManager::SetTestLevel() {
    Data().SetLevel(testLevel);
}

void GameManager::OnClick_ChangeVibrationState() {
    isVibration = !isVibration;
    Store().SetInt(SaveKeys::isVibration, isVibration ? 1 : 0);
    Hud().ActivateVibrationSprite(isVibration);
    // Comes after the flag has changed, and the gate set in Initialize reads that flag, so
    // switching vibration on is felt and switching it off is not.
    Haptics::MediumImpact();
}

void GameManager::OnClick_ChangeSoundState() {
    isSoundOn = !isSoundOn;
    Store().SetInt(SaveKeys::isSoundOn, isSoundOn ? 1 : 0);
    Hud().ActivateSoundSprite(isSoundOn);
    // This pulse follows the vibration switch, not the sound switch changed here.
    Haptics::MediumImpact();
    if (AudioManager* audio = AudioManager::Instance()) audio->ToggleMusic(isSoundOn);
}
