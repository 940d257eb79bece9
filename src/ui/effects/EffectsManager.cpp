/*
 * Runs the coin bursts as small state machines stepped once per update. SpawnMoneyEffect3D aims at
 * the icon, builds a root object with its coins under it and hands a shared Burst to a coroutine.
 * StepBurst then moves the coins outwards, flies them to IconTarget, shrinks them away and finally
 * destroys the root. The coroutine's lambdas share the alive flag and the burst counter with the
 * manager, so both can still be read after the manager is destroyed.
 */
#include "ui/effects/EffectsManager.h"

#include <algorithm>
#include <random>

#include <glm/gtc/quaternion.hpp>

#include "game/base/CoroutineActions.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/widgets/UiRect.h"
#include "ui/UIManager.h"

namespace {
constexpr float kArrivalDistance = 0.02f;
// Must stay above kVanishScale: coins shrink towards 0.001, so they are sure to pass 0.02 and be
// hidden.
constexpr float kGoneScale = 0.02f;
constexpr float kVanishScale = 0.001f;

float Step() { return Engine::Current().clock().deltaTime(); }

// Returns the target itself once it is within one step, so a coin can't overshoot and swing back
// and forth. The zero test also keeps the division below from running on a zero length.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    glm::vec3 delta = to - from;
    float distance = glm::length(delta);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

// A uniform scale moved towards a size: every axis by the same step.
glm::vec3 ScaleTowards(glm::vec3 scale, float size, float maxStep) {
    // Only x is read and the result is written to all three axes, so a non-uniform scale becomes
    // uniform. From 1.0 towards 0.001 with a step of 0.25 the result is 0.75.
    float from = scale.x;
    float to = from < size ? std::min(size, from + maxStep) : std::max(size, from - maxStep);
    return glm::vec3(to);
}

// Draws points in a cube and keeps those inside the unit sphere. Normalizing the corner points as
// well would favour the diagonals, and a point too close to the centre has no reliable direction.
glm::vec3 RandomUnitVector(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (;;) {
        glm::vec3 v{unit(random), unit(random), unit(random)};
        float length = glm::length(v);
        if (length > 1e-3f && length <= 1.0f) return v / length;
    }
}

glm::quat RandomRotation(std::mt19937& random) {
    glm::vec3 axis = RandomUnitVector(random);
    std::uniform_real_distribution<float> angle(0.0f, glm::two_pi<float>());
    return glm::angleAxis(angle(random), axis);
}
}  // namespace

// Held by shared pointer in the coroutine's lambdas, so it lives as long as they do. The objects
// are raw pointers owned by the scene: the coins hang under root and go when root is destroyed.
struct EffectsManager::Burst {
    enum class Phase { SpringOut, FlyIn, Finish, Ended };
    struct Coin {
        SceneObject* object;
        glm::vec3 direction;
        double share;  // its part of the amount, carried along but never paid
        bool done = false;
    };
    SceneObject* root = nullptr;
    std::vector<Coin> coins;
    Phase phase = Phase::SpringOut;
    float elapsed = 0.0f;
};

void EffectsManager::Initialize() {
    // An icon set by the scene data wins. The HUD's coin icon is looked up only when none is set,
    // and is then kept.
    if (!m_moneyIcon && UIManager::HasInstance() && UIManager::Get().coinIcon())
        m_moneyIcon = UIManager::Get().coinIcon()->GetComponent<UiRect>();
    Camera* camera = Camera::Main(Engine::Current());
    // Without a camera or an icon the last offset stays in use, at first the default one straight
    // along z.
    if (!camera || !m_moneyIcon) return;
    Rect icon = m_moneyIcon->CanvasRect();
    Ray ray = camera->ScreenPointToRay({icon.x + icon.width * 0.5f, icon.y + icon.height * 0.5f});
    // Stored relative to the camera's position, so IconTarget follows a camera that moves during a
    // burst. The offset is in world axes and doesn't follow a turn of the camera.
    m_worldMoneyIconPos = ray.At(kIconDepth) - camera->sceneObject().transform().Position();
}

void EffectsManager::Destroyed() { *alive_ = false; }

glm::vec3 EffectsManager::IconTarget() const {
    Camera* camera = Camera::Main(Engine::Current());
    glm::vec3 base = camera ? camera->sceneObject().transform().Position() : glm::vec3(0.0f);
    return base + m_worldMoneyIconPos;
}

// The keys must be sorted by time. Outside their range the nearest end key holds, and an empty
// curve means a constant factor of 1. With keys (0, 1) and (1, 3), time 0.25 gives 1.5.
float EffectsManager::SampleFlyCurve(float at) const {
    const auto& keys = m_speedOfEffectFlyCurve;
    if (keys.empty()) return 1.0f;
    if (at <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (at > keys[i].x) continue;
        float span = keys[i].x - keys[i - 1].x;
        float t = span > 0.0f ? (at - keys[i - 1].x) / span : 1.0f;
        return glm::mix(keys[i - 1].y, keys[i].y, t);
    }
    return keys.back().y;
}

void EffectsManager::ToWorldCamera() { canvasOnCamera_ = true; }

void EffectsManager::ToOverlayCamera() { canvasOnCamera_ = false; }

void EffectsManager::SpawnMoney(const glm::vec3& position, const std::string& /*text*/) {
    SceneObject* parent = m_effectsTr ? &m_effectsTr->sceneObject() : nullptr;
    if (SceneObject* effect = Engine::Current().templates().Instantiate(m_moneyEffectTemplate, parent))
        effect->transform().SetPosition(position);
}

void EffectsManager::SpawnMoneyEffect3D(double addMoney) {
    // Each level turns the camera its own way, so the icon's point is taken again for each burst.
    Initialize();
    ToWorldCamera();
    Engine& engine = Engine::Current();
    SceneObject* holder = m_moneyHolderTr ? &m_moneyHolderTr->sceneObject() : nullptr;
    auto burst = std::make_shared<Burst>();
    burst->root = engine.templates().Instantiate(m_coinEffect, holder);
    if (!burst->root) {
        ToOverlayCamera();
        return;
    }
    burst->root->transform().localPosition = glm::vec3(0.0f, 0.0f, kBurstDistance);
    // The distribution includes both ends and requires that the upper one is not below the lower,
    // which the max ensures for a reversed pair.
    std::uniform_int_distribution<int> countOf(m_moneyCount.x, std::max(m_moneyCount.x, m_moneyCount.y));
    int count = countOf(engine.random());
    for (int i = 0; i < count; ++i) {
        SceneObject* coin = engine.templates().Instantiate(m_coinModel, burst->root);
        if (!coin) break;
        coin->transform().localScale = glm::vec3(m_startSize);
        coin->transform().localRotation = RandomRotation(engine.random());
        burst->coins.push_back({coin, RandomUnitVector(engine.random()), addMoney / count});
    }
    // No coin could be made, so the empty root is removed and the canvas flag is put back, as no
    // step will run to do it.
    if (burst->coins.empty()) {
        engine.Destroy(*burst->root);
        ToOverlayCamera();
        return;
    }
    // Counted only after the early returns above, so a burst that never starts doesn't stay in the
    // count.
    ++*running_;
    auto alive = alive_;
    auto running = running_;
    // The first lambda is true for as long as the burst should go on. It tests alive first,
    // because the step uses this.
    CoroutineActions::DoActionUntilConditionIsTrue(
        [burst, alive] { return *alive && burst->phase != Burst::Phase::Ended; }, [this, burst] { StepBurst(*burst); },
        [alive, running] {
            if (*alive) --*running;
        });
}

void EffectsManager::StepBurst(Burst& burst) {
    float step = Step();
    SpinCoins(burst, step);
    if (burst.phase == Burst::Phase::SpringOut) {
        // A flight time of zero or less skips this phase and with it the division. With a time of
        // 2, elapsed 0.5 samples the curve at 0.25.
        if (burst.elapsed < m_timeOfEffectFly) {
            float speed = SampleFlyCurve(burst.elapsed / m_timeOfEffectFly);
            for (auto& coin : burst.coins) coin.object->transform().localPosition += coin.direction * step * speed;
            burst.elapsed += step;
            return;
        }
        // No return here: the flight to the icon begins in the same step.
        burst.phase = Burst::Phase::FlyIn;
    }
    if (burst.phase == Burst::Phase::FlyIn) {
        // Taken anew in each step, so coins keep chasing the icon while the camera moves.
        glm::vec3 target = IconTarget();
        bool allDone = true;
        for (auto& coin : burst.coins) {
            if (coin.done) continue;
            Transform& transform = coin.object->transform();
            glm::vec3 position = transform.Position();
            // Each coin goes through its own stages: fly, shrink at the icon, then hide. At speed
            // 3 and a step of 0.1 seconds it covers 0.3 units.
            if (glm::distance(position, target) >= kArrivalDistance) {
                transform.SetPosition(MoveTowards(position, target, m_speedOfFlyToIcon * step));
                transform.localScale = ScaleTowards(transform.localScale, m_targetSizeDuringIconFly,
                                                    m_changeSizeSpeed * step);
                allDone = false;
            } else if (transform.localScale.x > kGoneScale) {
                transform.localScale = ScaleTowards(transform.localScale, kVanishScale, m_disappearSpeed * step);
                allDone = false;
            } else {
                coin.object->SetActive(false);
                coin.done = true;
            }
        }
        // The root is destroyed one step later, in the Finish part below.
        if (allDone) burst.phase = Burst::Phase::Finish;
        return;
    }
    Engine::Current().Destroy(*burst.root);
    ToOverlayCamera();
    // Ends the coroutine's condition, so no later step touches the destroyed coins.
    burst.phase = Burst::Phase::Ended;
}

void EffectsManager::SpinCoins(Burst& burst, float step) const {
    // Multiplied on the right below, so each coin spins about its own up axis, whatever its random
    // starting rotation.
    glm::quat turn = glm::angleAxis(glm::radians(m_rotationSpeed * step), glm::vec3(0.0f, 1.0f, 0.0f));
    for (auto& coin : burst.coins) {
        if (!coin.object->activeSelf()) continue;
        coin.object->transform().localRotation = coin.object->transform().localRotation * turn;
        // The coins pass in front of the HUD while it is drawn by the camera.
        std::vector<MeshRenderer*> meshes;
        coin.object->GetComponentsInChildren(meshes, true);
        for (MeshRenderer* mesh : meshes) mesh->drawOverUi = canvasOnCamera_;
    }
}
