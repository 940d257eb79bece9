#pragma once

#include "game/base/Manager.h"

// Watches the device's reachability every frame; when the network comes back
// after an outage it asks the time keeper for the network time again.
class InternetState : public Manager<InternetState, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(InternetState)
public:
    bool isDebugInternet = false;
    bool isHaveInternet = false;
    bool isHaveInternetSavedState = false;  // the previous frame had no connection

    // The network time is known and the device is online.
    bool IsHaveNetTimeAndInternet() const;
    void InternetAppeared();
    void InternetDropped() {}

protected:
    void OnFrame() override;
    void OnPause(bool paused) override;
};
