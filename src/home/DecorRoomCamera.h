#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

// A level's viewpoint for decorating: the main camera glides to it when the
// decoration shop opens and back to where it was when the shop closes.
class DecorRoomCamera : public Component {
    TENDRELL_COMPONENT(DecorRoomCamera)
public:
    float smoothPos = 3.0f;
    float smoothRot = 3.0f;

    // The new level's anchor, set by the level manager; null when the level has none.
    static DecorRoomCamera* Current();
    static void SetCurrent(DecorRoomCamera* camera);

    // Remembers the main camera's pose and glides to this anchor.
    void MoveToAnchor();
    // Glides back to the remembered pose.
    void MoveBack();
    bool isMoving() const { return isMoveRequested_; }
    bool isAtAnchor() const { return towardAnchor_ && !isMoveRequested_; }

protected:
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    glm::vec3 rememberedPosition_{0.0f};
    glm::quat rememberedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool isMoveRequested_ = false;
    bool towardAnchor_ = false;
};
