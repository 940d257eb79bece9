#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/CoroutineActions.h"
#include "game/LevelManager.h"
#include "game/LoadData.h"
#include "game/MainData.h"
#include "platform/RecordingHapticsDevice.h"
#include "platform/ScriptRunner.h"
#include "support/TestEngine.h"
#include "ui/UIManager.h"

// The HUD over the progress model in a scene of its own, without the game
// flow: the scheduler, the stats model, a level list of the test's templates
// and the HUD object. Taps go through the script runner, as in a headless run.
class HudFixture {
public:
    explicit HudFixture(std::vector<std::string> levelTemplates = {"Test/Plain"}) {
        test.engine->Provide<HapticsDevice>(std::make_unique<RecordingHapticsDevice>());
        haptics = static_cast<RecordingHapticsDevice*>(test.engine->Service<HapticsDevice>());
        Scene& scene = *test.scene;
        scene.CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
        SceneObject* data = scene.CreateRoot("GameManager");
        data->SetActive(false);
        data->AddComponent<MainData>();
        data->AddComponent<LoadData>();
        data->SetActive(true);
        SceneObject* levels = scene.CreateRoot("LevelManager");
        levels->SetActive(false);
        levels->AddComponent<LevelManager>()->m_levelTemplateList = std::move(levelTemplates);
        levels->SetActive(true);
        hud = scene.CreateRoot("HUD")->AddComponent<UIManager>();
        runner = std::make_unique<ScriptRunner>(*test.engine, 60.0, output);
    }

    // A level template whose Level offers a special level or not.
    void AddLevelTemplate(const std::string& path, bool isSpecialBonusOnEnd) {
        test.engine->templates().Add(
            path, {{"name", path},
                   {"root", {{"name", "Level"}, {"components", {{{"type", "Level"}, {"isSpecialBonusOnEnd", isSpecialBonusOnEnd}}}}}}});
    }

    bool Tap(const std::string& name) {
        std::string error;
        return runner->RunLine("tap " + name, error);
    }
    SceneObject& Find(const std::string& path) {
        std::string error;
        SceneObject* object = runner->FindAny(path, error);
        EXPECT_NE(object, nullptr) << error;
        return *object;
    }
    template <class W>
    W& Widget(const std::string& path) {
        W* widget = Find(path).GetComponent<W>();
        EXPECT_NE(widget, nullptr) << path;
        return *widget;
    }
    bool Shown(const std::string& path) { return Widget<Animator>(path).GetBool("IsShow"); }
    void Seconds(double seconds) { test.Frames(static_cast<int>(seconds * 60 + 0.5)); }
    MainData& data() { return *MainData::Instance(); }
    PreferenceStore& store() { return test.engine->preferences(); }

    TestEngine test;
    RecordingHapticsDevice* haptics = nullptr;
    UIManager* hud = nullptr;
    std::ostringstream output;
    std::unique_ptr<ScriptRunner> runner;
};
