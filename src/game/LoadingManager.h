#pragma once

#include "platform/engine/Component.h"

class Image;
class SceneObject;

// The loading screen: loads "Main1" next to itself, fills its bar (at least
// about 2.4 seconds from empty, whatever the load takes) and, once both are
// done, unloads "Loading" to reveal play already running behind it.
class LoadingManager : public Component {
    TENDRELL_COMPONENT(LoadingManager)
public:
    SceneObject* afterGDPRCheck = nullptr;
    Image* progressBar = nullptr;
    bool isLoaded = false;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void StartLoading();
    void Finish();
    float Fill() const;
};
