#pragma once

#include "game/base/Manager.h"

class TutorialBase;

// Starts the one-time hints as the story reaches them: the room-upgrade hint
// when the game flow steps into the seventh day.
class TutorialsManager : public Manager<TutorialsManager, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(TutorialsManager)
public:
    static constexpr int kUpgradeRoomLevel = 6;

    TutorialBase* upgradeRoomTutorial = nullptr;
    TutorialBase* nextLevelButtonTutorial = nullptr;

    void StartLevel(int num);
    void EndLevel(int) {}
    void Initialize() {}
};
