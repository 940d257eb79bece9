#include "home/DecorEntity.h"

#include "game/base/CacheUtil.h"
#include "game/base/CoroutineActions.h"
#include "game/GameManager.h"
#include "home/DecorBuyManager.h"
#include "home/DecorData.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace {
EngineStatic<Event<>> updateEvent;
}

Event<>& DecorEntity::UpdateEvent() { return updateEvent.Get(); }

bool DecorEntity::ShouldBeShown() const {
    if (!decorData) return false;
    std::string shown = CacheUtil::Get(decorData->SlotKey(), std::string());
    return shown == decorData->playerPrefString || (shown.empty() && isStartItem);
}

void DecorEntity::OnCreate() {
    if (!decorData && DecorBuyManager::Find()) decorData = DecorBuyManager::Get().FindItem(decorKey);
    if (!decorData) Log::Error("Decoration " + sceneObject().name() + " names no known item \"" + decorKey + "\"");
    if (decorData) decorData->inSceneEntity = this;
    // The listener outlives nothing: while the app quits it stays subscribed, so it checks first.
    listener_ = UpdateEvent().AddListener([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) Check();
    });
    BeginCheck();
}

void DecorEntity::OnDestroy() {
    if (GameManager::IsExitingGame.Get()) return;
    UpdateEvent().RemoveListener(listener_);
    if (decorData && decorData->inSceneEntity == this) decorData->inSceneEntity = nullptr;
}

void DecorEntity::BeginCheck() {
    if (!decorData || !decorData->IsSelected()) sceneObject().SetActive(false);
    if (ShouldBeShown()) sceneObject().SetActive(true);
}

void DecorEntity::Check() {
    if (ShouldBeShown() == sceneObject().activeSelf()) return;
    // The rule is read again when the delay ends: a change undone within the
    // quarter second must not leave the slot showing what it no longer names.
    std::weak_ptr<bool> alive = alive_;
    CoroutineActions::ExecuteAction(kCheckDelay, [this, alive] {
        if (alive.expired() || IsDestroyed()) return;
        sceneObject().SetActive(ShouldBeShown());
    });
}
