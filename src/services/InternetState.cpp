/*
 * Polls reachability and compares it with the previous frame, so that OnFrame asks for the network
 * time once per return of the connection.
 */
#include "services/InternetState.h"

#include "platform/engine/Engine.h"
#include "time/TimeManager.h"

namespace {
bool Reachable() { return Engine::Current().device().IsNetworkReachable(); }
}  // namespace

bool InternetState::IsHaveNetTimeAndInternet() const {
    TimeManager* time = TimeManager::Find();
    return time && time->netTime.has_value() && isHaveInternet;
}

void InternetState::InternetAppeared() {
    if (TimeManager* time = TimeManager::Find()) time->ManualGetNetTime();
}

void InternetState::OnFrame() {
    isHaveInternet = Reachable();
    // Must run before the saved flag is rewritten below, or the change from offline to online
    // would never show.
    if (isHaveInternet && isHaveInternetSavedState) InternetAppeared();
    isHaveInternetSavedState = !isHaveInternet;
}

void InternetState::OnPause(bool paused) {
    if (!paused) isHaveInternet = Reachable();
}
