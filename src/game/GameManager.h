#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/base/AliveToken.h"
#include "platform/engine/EngineStatic.h"
#include "game/base/Manager.h"
#include "game/base/game_types.h"

// The spine of the game: starts play, applies answers, queues and shows the
// windows at the end of each talk, then moves to the next day or into a chain
// of bonus levels and back; owns the recoveries after a game over.
class GameManager : public Manager<GameManager, SingletonKind::Standard> {
    TENDRELL_COMPONENT(GameManager)
public:
    static inline EngineStatic<bool> IsExitingGame;
    bool isDebug = false;
    bool isVibration = true;
    bool isSoundOn = true;
    std::vector<WindowEnum> windowsToShow;
    int testLevel = 0;

    // Initializes while not yet initialized, not only while unbound.
    static GameManager* Instance();
    void Initialize();

    void StartGame();
    void OnClick_Option(int optionNum);
    void OnClickRVOption();
    void OnClick_EndOfTalk();
    void NextLevelTransition();
    void NextLevel();
    void StartSpecialLevel(const std::string& levelTemplate);
    void RestartLevel(std::function<void()> callback);
    void SkipLevel(std::function<void()> callback);
    void RestartWeek();
    void StartFromDay(int day);
    void StartFromWeek(int week);
    void ResetAll();
    void SetTestLevel();
    void OnClick_ChangeVibrationState();
    void OnClick_ChangeSoundState();

    bool showingWindows() const { return showingWindows_; }
    bool isBonusLevels() const { return isBonusLevels_; }
    int bonusCounter() const { return bonusCounter_; }
    int lastOptionNum() const { return lastOptionNum_; }

protected:
    void OnFirstFrame() override { StartGame(); }
    void OnQuit() override { IsExitingGame.Get() = true; }
    void Created() override;

private:
    void Log(const std::string& text) const;
    void BuildWindowQueue();
    void ShowWindow(WindowEnum window);
    void AdvanceLevelIndex();
    void ApplyStatChanges(int sign);

    int lastOptionNum_ = 0;
    bool showingWindows_ = false;
    int bonusCounter_ = 0;
    bool isBonusLevels_ = false;
    AliveToken alive_;  // reward callbacks of the videos it asks for
    static bool IsInitialized();
    static inline EngineStatic<bool> isInitialized_;
};
