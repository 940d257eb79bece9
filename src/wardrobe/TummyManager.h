#pragma once

#include <glm/glm.hpp>

#include "game/Manager.h"

// Shapes the heroine's pregnant belly from the current week: growth 0 at
// week 0, 1 at week 40, flat again once the baby is born.
class TummyManager : public Manager<TummyManager, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(TummyManager)
public:
    float tummySize = 0;
    Transform* tummyTr = nullptr;
    Transform* tummyGarderobeTr = nullptr;
    glm::vec3 normalPos{0.0f}, pregnantPos{0.0f, 0.0f, 0.08f};
    glm::vec3 normalRot{0.0f}, pregnantRot{0.0f};
    glm::vec3 normalScale{1.0f, 1.0f, 0.4f}, pregnantScale{1.25f, 1.2f, 1.35f};

    void Initialize();
    void SetTummy();
    void SetTummy(float size);

private:
    void Apply(Transform& tummy) const;
};
