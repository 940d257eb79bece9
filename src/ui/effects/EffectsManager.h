#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/base/Manager.h"

class Canvas;
class UiRect;

// Bursts of 3D coins that spring out in front of the camera, spin, and fly
// into the coins icon of the HUD, shrinking away there. While a burst runs the
// HUD counts as drawn by the camera, so the coins pass in front of it. The
// effect only decorates: it never changes money.
class EffectsManager : public Manager<EffectsManager, SingletonKind::Standard> {
    TENDRELL_COMPONENT(EffectsManager)
public:
    // How far along the ray through the icon the coins fly to.
    static constexpr float kIconDepth = 5.0f;
    // Where a burst opens, in front of the holder.
    static constexpr float kBurstDistance = 3.0f;

    std::string m_moneyEffectTemplate;
    Transform* m_effectsTr = nullptr;
    Canvas* m_canvas = nullptr;  // the HUD: while it is on the camera the coins are drawn over it
    std::string m_coinEffect;
    std::string m_coinModel;
    Transform* m_moneyHolderTr = nullptr;
    glm::ivec2 m_moneyCount{3, 5};
    float m_timeOfEffectFly = 2.0f;
    float m_speedOfFlyToIcon = 3.0f;
    float m_rotationSpeed = 20.0f;
    float m_startSize = 1.0f;
    float m_targetSizeDuringIconFly = 1.0f;
    float m_changeSizeSpeed = 1.0f;
    float m_disappearSpeed = 1.0f;
    // Speed factor over the spring-out phase: (time 0..1, factor) keys, linear between them.
    std::vector<glm::vec2> m_speedOfEffectFlyCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    UiRect* m_moneyIcon = nullptr;
    double m_testMoney = 100.0;

    void Initialize();
    void SpawnMoneyEffect3D(double addMoney);
    void TestMoneySpawn() { SpawnMoneyEffect3D(m_testMoney); }
    void SpawnMoney(const glm::vec3& position, const std::string& text);
    void ToWorldCamera();
    void ToOverlayCamera();

    bool isCanvasOnCamera() const { return canvasOnCamera_; }
    // The icon's point relative to the camera position.
    glm::vec3 worldMoneyIconPos() const { return m_worldMoneyIconPos; }
    int runningBursts() const { return *running_; }
    // The point the coins fly to now.
    glm::vec3 IconTarget() const;
    float SampleFlyCurve(float at) const;

protected:
    void Destroyed() override;

private:
    struct Burst;
    void StepBurst(Burst& burst);
    void SpinCoins(Burst& burst, float step) const;

    glm::vec3 m_worldMoneyIconPos{0.0f, 0.0f, kIconDepth};
    bool canvasOnCamera_ = false;
    // Shared with the running bursts, which stop touching the scene once the manager is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};
