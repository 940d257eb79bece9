#pragma once

#include "platform/engine/Component.h"

class Transform;

// On a level whose heroine must stay on an authored spot (a bed, a chair):
// pins the level woman, and moves two camera path points, to their anchors,
// after every frame's movement (the engine has no separate physics step), so
// it holds even right after a dressing replaced her.
class WomanBedFix : public Component {
    TENDRELL_COMPONENT(WomanBedFix)
public:
    Transform* targetPos = nullptr;
    bool isRotateToo = false;
    Transform* cameraPath1 = nullptr;
    Transform* cameraPath2 = nullptr;
    Transform* cameraNewPath1 = nullptr;
    Transform* cameraNewPath2 = nullptr;

    void Pin();

protected:
    void OnCreate() override { Pin(); }
    void OnLateFrame() override { Pin(); }
};
