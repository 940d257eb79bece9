#pragma once

#include "platform/engine/Component.h"

class SceneObject;

// Holds a figure in a pose for a scene: arms swung out or raised, legs
// swung forward to sit. Angles are degrees from the figure's rest pose, for
// the figure's "Body/ArmL", "Body/ArmR", "Legs/LegL" and "Legs/LegR". With
// poseWoman it poses the level's heroine instead of its own object, each
// frame, so it still holds after a dressing replaced her.
class FigurePose : public Component {
    TENDRELL_COMPONENT(FigurePose)
public:
    float armOutL = 0.0f;    // away from the side; 180 points straight up
    float armOutR = 0.0f;
    float armLiftL = 0.0f;   // forward, as if reaching out
    float armLiftR = 0.0f;
    float legLift = 0.0f;    // both legs forward: 90 sits
    bool poseWoman = false;

    // Sets the limbs of figure to this pose.
    void Apply(SceneObject& figure) const;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
};
