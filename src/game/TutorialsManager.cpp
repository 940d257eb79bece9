#include "game/TutorialsManager.h"

#include "game/TutorialBase.h"
#include "platform/Log.h"

void TutorialsManager::StartLevel(int num) {
    Log::Info("TUTUT");
    if (num == kUpgradeRoomLevel && upgradeRoomTutorial) upgradeRoomTutorial->StartTutorial();
}
