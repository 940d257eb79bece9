#pragma once

#include "game/base/Manager.h"

class TutorialBase;

// The two one-time hints. The next-level hand starts itself at its first
// frame; the room-upgrade hint starts when the game flow steps into the
// seventh story day.
class TutorialsManager : public Manager<TutorialsManager, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(TutorialsManager)
public:
    static constexpr int kUpgradeRoomLevel = 6;

    TutorialBase* upgradeRoomTutorial = nullptr;
    TutorialBase* nextLevelButtonTutorial = nullptr;

    void StartLevel(int num);
    void EndLevel(int) {}
};
