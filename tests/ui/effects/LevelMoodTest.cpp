#include <gtest/gtest.h>

#include "platform/scene3d/Light.h"
#include "support/TestEngine.h"
#include "ui/effects/LevelMood.h"

namespace {
// The game's light and levels that carry a mood, created and destroyed the way
// the level sequencer does it: the next level exists before the last one goes.
class MoodFixture {
public:
    MoodFixture() {
        light = test.scene->CreateRoot("Environment")->AddComponent<Light>();
        light->color = authored;
        light->intensity = 1.0f;
    }
    SceneObject* Level(const char* name, const glm::vec4* tint) {
        SceneObject* level = test.scene->CreateRoot(name);
        if (tint) {
            level->SetActive(false);
            auto* mood = level->AddComponent<LevelMood>();
            mood->lightColor = *tint;
            mood->lightIntensity = 0.5f;
            level->SetActive(true);
        }
        return level;
    }
    void Destroy(SceneObject* level) {
        test.engine->Destroy(*level);
        test.Frames(1);
    }

    TestEngine test;
    Light* light = nullptr;
    const glm::vec4 authored{1.0f, 0.96f, 0.92f, 1.0f};
    const glm::vec4 night{0.6f, 0.7f, 1.0f, 1.0f};
    const glm::vec4 evening{1.0f, 0.7f, 0.6f, 1.0f};
};
}  // namespace

TEST(LevelMood, TintsTheLightWhileItsLevelLives) {
    MoodFixture fixture;
    SceneObject* level = fixture.Level("Level 6", &fixture.night);
    EXPECT_EQ(fixture.light->color, fixture.night);
    EXPECT_EQ(fixture.light->intensity, 0.5f);
    fixture.Destroy(level);
    EXPECT_EQ(fixture.light->color, fixture.authored);
    EXPECT_EQ(fixture.light->intensity, 1.0f);
}

TEST(LevelMood, TheNextLevelsMoodSurvivesTheLastLevelGoing) {
    MoodFixture fixture;
    SceneObject* first = fixture.Level("Level 6", &fixture.night);
    SceneObject* second = fixture.Level("Bonus 1", &fixture.evening);
    fixture.Destroy(first);
    EXPECT_EQ(fixture.light->color, fixture.evening);
    // The light goes back to how it was before the first mood, not to the first mood.
    fixture.Destroy(second);
    EXPECT_EQ(fixture.light->color, fixture.authored);
}

TEST(LevelMood, ALevelWithoutAMoodGetsTheAuthoredLightBack) {
    MoodFixture fixture;
    SceneObject* moody = fixture.Level("Level 6", &fixture.night);
    fixture.Level("Level 7", nullptr);
    fixture.Destroy(moody);
    EXPECT_EQ(fixture.light->color, fixture.authored);
}
