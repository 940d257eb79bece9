/*
 * Loads and builds the authored templates with the component types a headless game registers, then
 * checks the parts of levels and characters by name. One GameApp serves the whole suite:
 * TemplatePaths lists the template files, Build turns a path into an object tree, and CountMeshes
 * measures how much geometry hangs in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "game/Level.h"
#include "platform/widgets/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/engine/TemplateLibrary.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {
// The game as a headless run builds it, so every component type of every
// subsystem is registered, over a save folder of its own.
class AuthoredTemplates : public ::testing::Test {
protected:
    // Runs once for the suite, not per test. The scratch folder comes first because the options
    // need its path.
    static void SetUpTestSuite() {
        dir = std::make_unique<ScratchDir>();
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = dir->path();
        options.contentDirectory = TestEngine::AssetsDirectory();
        app = std::make_unique<GameApp>(options, backends);
        app->Start();
    }
    // The game goes before the folder that holds its save data.
    static void TearDownTestSuite() {
        app.reset();
        dir.reset();
    }

    // Turns a file such as templates/Levels/Level 35.json into "Levels/Level 35". The generic form
    // keeps forward slashes on every platform, which the "Levels/" prefix check relies on.
    static std::vector<std::string> TemplatePaths() {
        std::vector<std::string> paths;
        fs::path root = TestEngine::AssetsDirectory() / "templates";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
        }
        return paths;
    }
    // Both kinds of failure are recorded here without ending the test, and the result is then
    // null, so callers check it before use. The caller owns the tree.
    static std::unique_ptr<SceneObject> Build(const std::string& path) {
        TemplateLibrary& library = app->engine().templates();
        const Template* source = library.Load(path);
        if (!source) {
            ADD_FAILURE() << path << " does not load";
            return nullptr;
        }
        std::string error;
        auto tree = library.Build(*source, error);
        EXPECT_NE(tree, nullptr) << path << ": " << error;
        return tree;
    }
    // Counts the object itself as well as everything below it: a bare parent with two rendered
    // children gives 2.
    static std::size_t CountMeshes(const SceneObject& object) {
        std::size_t count = object.GetComponent<MeshRenderer>() ? 1 : 0;
        for (const auto& child : object.children()) count += CountMeshes(*child);
        return count;
    }

    static inline std::unique_ptr<ScratchDir> dir;
    static inline DesktopBackends backends;
    static inline std::unique_ptr<GameApp> app;
};
}  // namespace

TEST_F(AuthoredTemplates, EveryTemplateBuildsWithTheGamesComponentTypes) {
    std::vector<std::string> paths = TemplatePaths();
    // Without a lower bound, an empty folder would let the loop run zero times and the test pass.
    ASSERT_GE(paths.size(), 14u + 8u + 7u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Build(path);
    }
}

TEST_F(AuthoredTemplates, EveryLevelHasItsStoryRecordAndAThreePointCameraPath) {
    for (const std::string& path : TemplatePaths()) {
        // Searching from position 0 only makes this a starts-with test.
        if (path.rfind("Levels/", 0) != 0) continue;
        SCOPED_TRACE(path);
        auto tree = Build(path);
        // A level that does not build is skipped and the others are still checked, whereas a
        // failed ASSERT below ends the whole test.
        if (!tree) continue;
        Level* level = tree->GetComponent<Level>();
        ASSERT_NE(level, nullptr);
        EXPECT_NE(level->levelData, nullptr);
        ASSERT_NE(level->cameraPathParent, nullptr);
        EXPECT_EQ(level->cameraPathParent->sceneObject().childCount(), 3u);
        EXPECT_NE(level->womanLevelTr, nullptr);
        ASSERT_NE(level->womanAnimationController, nullptr);
        EXPECT_EQ(level->womanAnimationController->sceneObject().name(), "Anna");
        EXPECT_NE(tree->Find("Set"), nullptr);
        EXPECT_GT(CountMeshes(*tree), 100u);
    }
}

TEST_F(AuthoredTemplates, TheHeroineHasHerBellyUnderTheBodyAndAHead) {
    auto anna = Build("Characters/Anna");
    ASSERT_NE(anna, nullptr);
    EXPECT_NE(anna->GetComponent<Animator>(), nullptr);
    SceneObject* body = anna->Find("Body");
    ASSERT_NE(body, nullptr);
    SceneObject* tummy = body->FindDescendant("tummy");
    ASSERT_NE(tummy, nullptr);
    // The belly manager sets the belly's own transform, so its shape hangs below it.
    EXPECT_EQ(tummy->GetComponent<MeshRenderer>(), nullptr);
    // The tummy object has no renderer of its own, as checked above, so a count over zero must
    // come from its descendants.
    EXPECT_GT(CountMeshes(*tummy), 0u);
    SceneObject* head = anna->Find("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_GT(CountMeshes(*head), 5u);
}

TEST_F(AuthoredTemplates, EveryCharacterStandsOnItsOriginWithABodyAndAHead) {
    for (const char* name : {"Anna", "Henry", "Shana", "Hans", "Conrad", "Jim", "DrRose"}) {
        SCOPED_TRACE(name);
        auto figure = Build(std::string("Characters/") + name);
        if (!figure) continue;
        EXPECT_NE(figure->GetComponent<Animator>(), nullptr);
        EXPECT_NE(figure->Find("Body"), nullptr);
        EXPECT_NE(figure->Find("Head"), nullptr);
        // A slash in the name walks down the tree, so the limbs must sit under Legs and Body and
        // not directly under the root.
        EXPECT_NE(figure->Find("Legs/LegL"), nullptr);
        EXPECT_NE(figure->Find("Body/ArmR"), nullptr);
        // An exact comparison: even a tiny offset on the root fails.
        EXPECT_EQ(figure->transform().localPosition, glm::vec3(0.0f));
    }
}
