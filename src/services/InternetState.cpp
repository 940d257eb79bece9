#include "services/InternetState.h"

#include "platform/engine/Engine.h"
#include "time/TimeManager.h"

namespace {
bool Reachable() { return Engine::Current().device().IsNetworkReachable(); }
}  // namespace

bool InternetState::IsHaveNetTimeAndInternet() const {
    TimeManager* time = TimeManager::Instance();
    return time && time->netTime.has_value() && isHaveInternet;
}

void InternetState::InternetAppeared() {
    if (TimeManager* time = TimeManager::Instance()) time->ManualGetNetTime();
}

void InternetState::OnFrame() {
    isHaveInternet = Reachable();
    if (isHaveInternet && isHaveInternetSavedState) InternetAppeared();
    isHaveInternetSavedState = !isHaveInternet;
}

void InternetState::OnPause(bool paused) {
    if (!paused) isHaveInternet = Reachable();
}
