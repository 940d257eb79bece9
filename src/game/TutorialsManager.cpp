/*
 * Starts the room-upgrade hint at its level, if one is set.
 */
#include "game/TutorialsManager.h"

#include "game/TutorialBase.h"
#include "platform/engine/Log.h"

void TutorialsManager::StartLevel(int num) {
    Log::Info("TUTUT");
    if (num == kUpgradeRoomLevel && upgradeRoomTutorial) upgradeRoomTutorial->StartTutorial();
}
