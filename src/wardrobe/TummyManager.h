#pragma once

#include <glm/glm.hpp>

#include "game/base/Manager.h"

// Shapes the heroine's pregnant belly from the current week: growth 0 at
// week 0, 1 at week 40, flat again once the baby is born.
class TummyManager : public Manager<TummyManager, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(TummyManager)
public:
    float tummySize = 0;
    Transform* tummyTr = nullptr;
    Transform* tummyGarderobeTr = nullptr;
    // Fitted to the heroine's figure: the belly sits under "Body", flat inside the dress at week 0.
    glm::vec3 normalPos{0.0f, -0.1f, 0.06f}, pregnantPos{0.0f, -0.13f, 0.14f};
    glm::vec3 normalRot{0.0f}, pregnantRot{-6.0f, 0.0f, 0.0f};
    glm::vec3 normalScale{0.9f, 0.9f, 0.35f}, pregnantScale{1.15f, 1.1f, 1.45f};

    void Initialize();
    void SetTummy();
    void SetTummy(float size);

private:
    void Apply(Transform& tummy) const;
};
