/*
 * Registers each component class with the registry, and for `LoadingManager` also ties two field
 * names to its members, so that templates and scenes can fill them in.
 */
#include "game/GameTypes.h"

#include "game/CollectorScript.h"
#include "game/CoroutineActions.h"
#include "game/DLog.h"
#include "game/LoadingManager.h"
#include "game/MyDontDestroy.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"

void RegisterGameTypes(ComponentRegistry& registry) {
    registry.Register<CoroutineActions>();
    registry.Register<DLog>();
    registry.Register<CollectorScript>();
    registry.Register<MyDontDestroy>();
    registry.Register<LoadingManager>()
        .Field("afterGDPRCheck", &LoadingManager::afterGDPRCheck)
        .Field("progressBar", &LoadingManager::progressBar);
}
