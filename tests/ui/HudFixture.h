#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/base/CoroutineActions.h"
#include "game/LevelManager.h"
#include "game/LoadData.h"
#include "game/MainData.h"
#include "localization/LocalizationDatabase.h"
#include "platform/sdk/JsonLinesAnalyticsSdk.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/headless/RecordingHapticsDevice.h"
#include "platform/headless/ScriptRunner.h"
#include "services/MyAnalytics.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"
#include "ui/UIManager.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/UiRect.h"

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
        scene.CreateRoot("LocalizationDatabase")->AddComponent<LocalizationDatabase>();
        SceneObject* data = scene.CreateRoot("GameManager");
        data->SetActive(false);
        data->AddComponent<MainData>();
        data->AddComponent<LoadData>();
        data->SetActive(true);
        SceneObject* levels = scene.CreateRoot("LevelManager");
        levels->SetActive(false);
        levels->AddComponent<LevelManager>()->m_levelTemplateList = std::move(levelTemplates);
        levels->SetActive(true);
        SceneObject* hudRoot = scene.CreateRoot("HUD");
        hudRoot->AddComponent<Canvas>();  // as in the game scene: the HUD draws on its own canvas
        auto* canvasRect = hudRoot->AddComponent<UiRect>();
        canvasRect->anchorMin = {0, 0};
        canvasRect->anchorMax = {1, 1};
        canvasRect->offsetMin = canvasRect->offsetMax = {0, 0};
        hud = hudRoot->AddComponent<UIManager>();
        runner = std::make_unique<ScriptRunner>(*test.engine, 60.0, output);
    }

    // A level template whose Level offers a special level or not.
    void AddLevelTemplate(const std::string& path, bool isSpecialBonusOnEnd) {
        test.engine->templates().Add(
            path, {{"name", path},
                   {"root", {{"name", "Level"}, {"components", {{{"type", "Level"}, {"isSpecialBonusOnEnd", isSpecialBonusOnEnd}}}}}}});
    }

    // Events go to the desktop analytics file of a folder of the test's own.
    void EnableAnalytics() {
        test.engine->Provide<AnalyticsSdk>(
            std::make_unique<JsonLinesAnalyticsSdk>(*test.engine, analyticsDir.path() / JsonLinesAnalyticsSdk::kFileName));
        test.scene->CreateRoot("Analytics")->AddComponent<MyAnalytics>();
        test.Frames(3);
    }
    // The names of the events sent so far, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        JsonLinesFile file(analyticsDir.path() / JsonLinesAnalyticsSdk::kFileName, "analytics");
        for (const nlohmann::json& record : file.Records())
            if (record.contains("event")) names.push_back(record["event"]);
        return names;
    }

    bool Tap(const std::string& name) {
        std::string error;
        bool tapped = runner->RunLine("tap " + name, error);
        if (!tapped) std::cerr << "tap " << name << ": " << error << "\n";
        return tapped;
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
    // The markers of a week bar, "ProgressLevels0" onwards, as the layout built them.
    std::vector<SceneObject*> Markers(const std::string& prefix) {
        std::vector<SceneObject*> markers;
        std::string error;
        for (int i = 0;; ++i) {
            SceneObject* marker = runner->FindAny(prefix + std::to_string(i), error);
            if (!marker) return markers;
            markers.push_back(marker);
        }
    }
    bool Shown(const std::string& path) { return Widget<Animator>(path).GetBool("IsShow"); }
    void Seconds(double seconds) { test.Frames(static_cast<int>(seconds * 60 + 0.5)); }
    MainData& data() { return *MainData::Instance(); }
    PreferenceStore& store() { return test.engine->preferences(); }

    ScratchDir analyticsDir;
    TestEngine test;
    RecordingHapticsDevice* haptics = nullptr;
    UIManager* hud = nullptr;
    std::ostringstream output;
    std::unique_ptr<ScriptRunner> runner;
};
