/*
 * Checks three timed effects by stepping a test engine: a burst of 3D coins that springs out and
 * flies to an icon, sparkles that scatter and then home in on an icon, and particle systems
 * started after delays and stopped together. The tests set the public tuning fields, trigger the
 * effect, advance a number of frames and then read transforms, particles and flags. Each scene
 * gets its CoroutineActions object before the effect. Many expected values are speed multiplied by
 * simulated time, with small tolerances for frames at phase boundaries.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/base/CoroutineActions.h"
#include "platform/scene3d/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/RenderTypes.h"
#include "platform/widgets/UiRect.h"
#include "support/TestEngine.h"
#include "ui/effects/EffectsCoffeeManager.h"
#include "ui/effects/EffectsManager.h"
#include "ui/effects/LevelCompleteExplosion.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

// The effects in a scene of their own, with the scheduler their phases run on
// and minimal templates for the coin burst.
class EffectsFixture {
public:
    EffectsFixture() {
        test.scene->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
        test.engine->templates().Add("Test/Burst", {{"name", "Burst"}, {"root", nlohmann::json::object()}});
        test.engine->templates().Add(
            "Test/Coin", {{"name", "Coin"},
                          {"root", {{"components", {{{"type", "MeshRenderer"}, {"primitive", "coin"}}}}}}});
        holder = test.scene->CreateRoot("MoneyHolder");
        effects = test.scene->CreateRoot("Effects")->AddComponent<EffectsManager>();
        effects->m_coinEffect = "Test/Burst";
        effects->m_coinModel = "Test/Coin";
        effects->m_moneyHolderTr = &holder->transform();
    }

    // Gives the holder's first child, or null once it has none, which is how the tests see that a
    // burst was taken down.
    SceneObject* Burst() const { return holder->childCount() ? holder->GetChild(0) : nullptr; }
    // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction: 0.2 s gives 12
    // frames, 0.9 s gives 54 and 0.05 s gives 3.
    void Seconds(double seconds) { test.Frames(static_cast<int>(seconds * 60 + 0.5), kFrame); }

    TestEngine test;
    SceneObject* holder = nullptr;
    EffectsManager* effects = nullptr;
};
}  // namespace

// Counts are random within an inclusive range, so the test draws 40 times. If the three counts are
// equally likely, the chance of missing one is about 3 * (2/3)^40, under one in a million.
TEST(EffectsManager, ABurstHasBetweenTheLeastAndTheMostCoins) {
    EffectsFixture fixture;
    fixture.effects->m_moneyCount = {3, 5};
    std::set<std::size_t> seen;
    for (int i = 0; i < 40; ++i) {
        fixture.effects->SpawnMoneyEffect3D(100.0);
        // No frame runs inside the loop, so the newest burst is the holder's last child.
        std::size_t coins = fixture.holder->GetChild(fixture.holder->childCount() - 1)->childCount();
        EXPECT_GE(coins, 3u);
        EXPECT_LE(coins, 5u);
        seen.insert(coins);
    }
    EXPECT_EQ(seen, (std::set<std::size_t>{3, 4, 5}));
}

TEST(EffectsManager, TheHudIsOnTheCameraWhileABurstRuns) {
    EffectsFixture fixture;
    fixture.effects->m_moneyCount = {2, 2};
    // The scatter lasts half a second, so the check at 0.2 s falls inside it. The high flight and
    // shrink speeds let the burst finish within the following 3 s.
    fixture.effects->m_timeOfEffectFly = 0.5f;
    fixture.effects->m_speedOfFlyToIcon = 20.0f;
    fixture.effects->m_disappearSpeed = 10.0f;
    fixture.effects->SpawnMoneyEffect3D(50.0);
    ASSERT_NE(fixture.Burst(), nullptr);
    EXPECT_TRUE(fixture.effects->isCanvasOnCamera());
    EXPECT_EQ(fixture.effects->runningBursts(), 1);
    fixture.Seconds(0.2);
    // The coins are drawn over the interface while it is on the camera.
    auto* coin = fixture.Burst()->GetChild(0)->GetComponent<MeshRenderer>();
    EXPECT_TRUE(coin->drawOverUi);
    fixture.Seconds(3.0);
    EXPECT_EQ(fixture.Burst(), nullptr);
    EXPECT_FALSE(fixture.effects->isCanvasOnCamera());
    EXPECT_EQ(fixture.effects->runningBursts(), 0);
}

TEST(EffectsManager, ACoinAtTheIconShrinksForAboutASecondBeforeItGoes) {
    EffectsFixture fixture;
    fixture.effects->m_moneyCount = {1, 1};
    fixture.effects->m_timeOfEffectFly = 0.0f;
    // Without a camera the icon's point is 5 units ahead of the origin; the burst opens 3
    // units in front of its holder, so with the holder 2 units ahead the coin starts there.
    fixture.holder->transform().localPosition = {0, 0, 2};
    fixture.effects->SpawnMoneyEffect3D(10.0);
    SceneObject* coin = fixture.Burst()->GetChild(0);
    ASSERT_LT(glm::distance(coin->transform().Position(), fixture.effects->IconTarget()), 0.02f);
    fixture.Seconds(0.9);
    EXPECT_TRUE(coin->activeSelf());
    // The scale falls evenly from 1 to 0 in about a second, so after 54 of 60 frames about 1 - 0.9
    // = 0.1 is left.
    EXPECT_NEAR(coin->transform().localScale.x, 0.1f, 0.03f);
    // Counting goes on from the 54 frames run in 0.9 s, and the limit of 70 ends the loop if the
    // coin never hides. An inactive coin can still be read, because its burst is removed only a
    // frame later.
    int frames = 54;
    while (coin->activeSelf() && frames < 70) {
        fixture.test.Frames(1, kFrame);
        ++frames;
    }
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 62);
    // The frame after the last coin went, the burst is taken down.
    fixture.Seconds(0.05);
    EXPECT_EQ(fixture.Burst(), nullptr);
    EXPECT_FALSE(fixture.effects->isCanvasOnCamera());
}

TEST(EffectsManager, CoinsSpringOutThenFlyToTheIcon) {
    EffectsFixture fixture;
    fixture.effects->m_moneyCount = {4, 4};
    fixture.effects->m_timeOfEffectFly = 1.0f;
    // A flat curve keeps the speed factor at 1, which makes the distance equal to the elapsed
    // seconds.
    fixture.effects->m_speedOfEffectFlyCurve = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    fixture.effects->m_speedOfFlyToIcon = 1.0f;
    fixture.effects->m_targetSizeDuringIconFly = 0.5f;
    fixture.effects->m_changeSizeSpeed = 1.0f;
    fixture.effects->SpawnMoneyEffect3D(40.0);
    SceneObject* burst = fixture.Burst();
    fixture.Seconds(1.0);
    // A second at speed factor 1: every coin is about one unit from where the burst opened.
    for (std::size_t i = 0; i < burst->childCount(); ++i)
        EXPECT_NEAR(glm::length(burst->GetChild(i)->transform().localPosition), 1.0f, 0.05f);
    std::vector<float> before;
    for (std::size_t i = 0; i < burst->childCount(); ++i)
        before.push_back(glm::distance(burst->GetChild(i)->transform().Position(), fixture.effects->IconTarget()));
    fixture.Seconds(0.5);
    for (std::size_t i = 0; i < burst->childCount(); ++i) {
        Transform& coin = burst->GetChild(i)->transform();
        EXPECT_NEAR(glm::distance(coin.Position(), fixture.effects->IconTarget()), before[i] - 0.5f, 0.05f);
        // At a size change of 1 per second, half a second is just enough to go from full scale to
        // the target 0.5.
        EXPECT_NEAR(coin.localScale.x, 0.5f, 0.05f);
    }
}

TEST(EffectsManager, EachCoinSpinsAboutItsOwnUpAxis) {
    EffectsFixture fixture;
    fixture.effects->m_moneyCount = {1, 1};
    fixture.effects->m_rotationSpeed = 90.0f;
    fixture.effects->m_timeOfEffectFly = 5.0f;
    fixture.effects->SpawnMoneyEffect3D(1.0);
    Transform& coin = fixture.Burst()->GetChild(0)->transform();
    glm::quat start = coin.localRotation;
    fixture.Seconds(1.0);
    // Turning about the coin's own up axis leaves that axis in place, so only the sideways axis
    // below shows the angle. A turn about a fixed outer axis would generally tilt it.
    glm::vec3 upBefore = start * glm::vec3(0, 1, 0), upAfter = coin.localRotation * glm::vec3(0, 1, 0);
    EXPECT_LT(glm::distance(upBefore, upAfter), 1e-3f);
    glm::vec3 sideBefore = start * glm::vec3(1, 0, 0), sideAfter = coin.localRotation * glm::vec3(1, 0, 0);
    // The spin ran on about as many frames as fit in the second: about a quarter turn.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(sideBefore, sideAfter), -1.0f, 1.0f))), 90.0f, 3.0f);
}

TEST(EffectsManager, ABurstWithoutCoinsEndsAtOnce) {
    EffectsFixture fixture;
    fixture.effects->m_moneyCount = {0, 0};
    fixture.effects->SpawnMoneyEffect3D(100.0);
    EXPECT_FALSE(fixture.effects->isCanvasOnCamera());
    EXPECT_EQ(fixture.effects->runningBursts(), 0);
    fixture.test.Frames(1);
    EXPECT_EQ(fixture.Burst(), nullptr);
}

TEST(EffectsManager, TheIconPointFollowsTheCamera) {
    EffectsFixture fixture;
    SceneObject* cameraObject = fixture.test.scene->CreateRoot("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    SceneObject* hud = fixture.test.scene->CreateRoot("HUD");
    hud->AddComponent<Canvas>();
    hud->AddComponent<UiRect>()->Stretch();
    auto* icon = hud->CreateChild("CoinIcon")->AddComponent<UiRect>();
    icon->anchorMin = icon->anchorMax = {0, 0};
    icon->offsetMin = {60, 85};
    icon->offsetMax = {150, 175};
    fixture.effects->m_moneyIcon = icon;
    fixture.effects->Initialize();
    glm::vec3 point = fixture.effects->IconTarget();
    EXPECT_NEAR(glm::distance(point, glm::vec3(0.0f)), 5.0f, 1e-3f);
    glm::vec3 seen = camera->WorldToCanvasPoint(point);
    // The icon's rectangle runs from (60, 85) to (150, 175), so its centre is (105, 130).
    // Projecting the 3D point back through the camera must land there.
    EXPECT_NEAR(seen.x, 105.0f, 0.5f);
    EXPECT_NEAR(seen.y, 130.0f, 0.5f);
    cameraObject->transform().localPosition = {2, 1, -3};
    // Initialize is not called again after the move, so IconTarget has to use the camera's current
    // position. The camera is shifted but not turned, so the point moves by the same offset.
    EXPECT_LT(glm::distance(fixture.effects->IconTarget(), point + glm::vec3(2, 1, -3)), 1e-4f);
}

TEST(EffectsCoffeeManager, SparklesScatterThenHomeInOnTheIcon) {
    TestEngine test;
    test.scene->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
    SceneObject* hud = test.scene->CreateRoot("HUD");
    hud->AddComponent<Canvas>();
    hud->AddComponent<UiRect>()->Stretch();
    auto* icon = hud->CreateChild("CoinIcon")->AddComponent<UiRect>();
    icon->anchorMin = icon->anchorMax = {0, 0};
    icon->offsetMin = {100, 100};
    icon->offsetMax = {200, 200};
    SceneObject* aspect = test.scene->CreateRoot("Aspect");
    aspect->transform().localPosition = {2, 0, 0};
    SceneObject* sparkles = test.scene->CreateRoot("Sparkles");
    sparkles->SetActive(false);
    auto* system = sparkles->AddComponent<ParticleSystem>();
    // Without gravity a particle flies straight, which the arrival estimate at the end relies on.
    // A burst count of zero leaves only the particles of PlayEffect to count.
    system->gravity = glm::vec3(0.0f);
    system->burstCount = 0;
    auto* coffee = sparkles->AddComponent<EffectsCoffeeManager>();
    coffee->aspectTr = &aspect->transform();
    coffee->energyIconTr = icon;
    coffee->particleCount = {5, 8};
    sparkles->SetActive(true);

    coffee->PlayEffect();
    const auto& particles = system->particles();
    ASSERT_GE(particles.size(), 5u);
    // The upper count is exclusive here: {5, 8} gives 5 to 7 particles, whereas the coin count
    // above includes its maximum.
    ASSERT_LT(particles.size(), 8u);
    for (const Particle& particle : particles) {
        // Every particle starts at the same point, 540 * 0.5 = 270 across and 960 / 1.8 = 533.3
        // up, so the scattering comes from the velocities.
        EXPECT_NEAR(particle.position.x, 1080.0f / 2 * 0.5f, 1e-3f);
        EXPECT_NEAR(particle.position.y, 1920.0f / 2 / 1.8f, 1e-3f);
        EXPECT_EQ(particle.startSize, 25.0f);
        EXPECT_LE(glm::length(particle.velocity), 30.0f + 1e-3f);
    }
    test.Frames(30);
    // The icon's centre in screen pixels (y up), in the particle space of scale 2.
    glm::vec3 target{150.0f / 2, (1920.0f - 150.0f) / 2, 0.0f};
    for (const Particle& particle : system->particles()) {
        EXPECT_LT(particle.remainingLifetime, 12.0f);
        EXPECT_GT(particle.remainingLifetime, 11.0f);
        // Extends the straight path to the end of the particle's life: the homing is right when
        // velocity times remaining lifetime covers the rest of the way to (75, 885).
        glm::vec3 arrival = particle.position + particle.velocity * particle.remainingLifetime;
        EXPECT_LT(glm::distance(arrival, target), 0.5f);
    }
}

namespace {
// Three systems with delays of 0, 1 and 3 seconds under a lifetime of 2, so the third is still
// waiting when the effect ends. Looping keeps a system from ending by itself, so the effect has to
// stop it.
struct ExplosionFixture {
    ExplosionFixture() {
        test.scene->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
        SceneObject* root = test.scene->CreateRoot("LevelCompleteExplosion");
        explosion = root->AddComponent<LevelCompleteExplosion>();
        explosion->m_lifetime = 2.0f;
        for (float delay : {0.0f, 1.0f, 3.0f}) {
            auto* system = root->CreateChild("Fx" + std::to_string(systems.size()))->AddComponent<ParticleSystem>();
            system->looping = true;
            systems.push_back(system);
            explosion->m_data.push_back({system, delay, false});
        }
    }
    TestEngine test;
    LevelCompleteExplosion* explosion = nullptr;
    std::vector<ParticleSystem*> systems;
};
}  // namespace

// Frames counted from PlayEffect, at 60 a second: at 1 only the first system runs, at 55 the
// second is still short of its 60, at 67 it plays, and at 127 the lifetime of 120 frames is over.
TEST(LevelCompleteExplosion, StartsEachSystemAfterItsDelayAndStopsThemAllAtTheEnd) {
    ExplosionFixture fixture;
    fixture.test.Frames(1);
    fixture.explosion->PlayEffect();
    fixture.test.Frames(1);
    EXPECT_TRUE(fixture.systems[0]->IsPlaying());
    EXPECT_FALSE(fixture.systems[1]->IsPlaying());
    fixture.test.Frames(54);
    EXPECT_FALSE(fixture.systems[1]->IsPlaying());
    fixture.test.Frames(12);
    EXPECT_TRUE(fixture.systems[1]->IsPlaying());
    fixture.test.Frames(60);
    for (auto* system : fixture.systems) EXPECT_FALSE(system->IsPlaying());
    for (auto& entry : fixture.explosion->m_data) EXPECT_FALSE(entry.m_isStarted);
    // The third start was due only after 3 seconds, so a count of zero also shows that its pending
    // wait was dropped.
    EXPECT_EQ(fixture.explosion->runningTasks(), 0);
}

// 150 frames outlast the lifetime of 2 seconds, so the second call starts from an ended effect and
// has to mark the undelayed entry as started anew.
TEST(LevelCompleteExplosion, CanBePlayedAgainAfterItEnded) {
    ExplosionFixture fixture;
    fixture.explosion->PlayEffect();
    fixture.test.Frames(150);
    fixture.explosion->PlayEffect();
    fixture.test.Frames(2);
    EXPECT_TRUE(fixture.systems[0]->IsPlaying());
    EXPECT_TRUE(fixture.explosion->m_data[0].m_isStarted);
    EXPECT_FALSE(fixture.explosion->m_data[2].m_isStarted);
}
