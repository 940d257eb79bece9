/*
 * Checks how component singletons start, how duplicates fall away and how bindings end with their
 * engine, then the tagged log, the name-based object collector and the rule that turns field names
 * into object names. The fixture registers two test managers with a fresh engine for each of its
 * cases. Both count their Initialize calls in static members, which outlive an engine, so SetUp
 * has to zero them. The other cases build their own TestEngine, or none where only a string
 * function is tested.
 */
#include <gtest/gtest.h>

#include "game/CollectorScript.h"
#include "game/DataTypes.h"
#include "game/base/DLog.h"
#include "game/base/Manager.h"
#include "support/TestEngine.h"

namespace {
class Leader;

class Helper : public Manager<Helper, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(Helper)
public:
    static inline int initializations = 0;
    void Initialize() { ++initializations; }
};

// Uses Helper while it initializes, before Helper's own creation.
class Leader : public Manager<Leader, SingletonKind::Standard> {
    TENDRELL_COMPONENT(Leader)
public:
    static inline int initializations = 0;
    static inline bool helperSeen = false;
    void Initialize() {
        ++initializations;
        // Resolves Helper while Leader is still initializing; when Helper's own turn comes, it
        // must not be initialized a second time.
        helperSeen = Helper::Instance() != nullptr;
    }
};

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Helper::initializations = Leader::initializations = 0;
        Leader::helperSeen = false;
        // The scene JSON names components by type string, so both types are registered before a
        // scene is built.
        test.engine->registry().Register<Leader>();
        test.engine->registry().Register<Helper>();
    }
    TestEngine test;
};

TEST_F(ManagerTest, NestedInitializationRunsOnceEach) {
    test.engine->RegisterSceneBuilder("Main", [this](Scene& scene) {
        std::string error;
        // L is listed before H so that Leader comes up first. In the reverse order Helper would
        // already be running and the nested path would go untested.
        return test.engine->templates().BuildScene(
            nlohmann::json::parse(R"({"roots": [{"name": "L", "components": [{"type": "Leader"}]},
                                                {"name": "H", "components": [{"type": "Helper"}]}]})"),
            "Main.json", scene, error);
    });
    test.engine->LoadScene("Main");
    EXPECT_EQ(Leader::initializations, 1);
    EXPECT_EQ(Helper::initializations, 1);
    EXPECT_TRUE(Leader::helperSeen);
    EXPECT_EQ(Helper::Instance()->sceneObject().name(), "H");
}

TEST_F(ManagerTest, ADuplicateIsDestroyedWithTheLogLine) {
    test.scene->CreateRoot("First")->AddComponent<Helper>();
    test.scene->CreateRoot("Second")->AddComponent<Helper>();
    EXPECT_TRUE(test.Logged("Destroying Second, caused by one singleton instance"));
    // The log line is there right after AddComponent, but the object is looked up only after a
    // frame, in which its destruction takes effect.
    test.Frames(1);
    EXPECT_EQ(test.engine->FindObject("Second"), nullptr);
    EXPECT_EQ(Helper::Instance()->sceneObject().name(), "First");
    // Still 1: the duplicate was turned away without running Initialize.
    EXPECT_EQ(Helper::initializations, 1);
}

TEST_F(ManagerTest, AMissingManagerBindsNothingAndTriesAgain) {
    EXPECT_EQ(Leader::Instance(), nullptr);
    test.scene->CreateRoot("Late")->AddComponent<Leader>();
    // The null answer above was not kept as a result, so this call searches again and finds the
    // manager added since.
    EXPECT_NE(Leader::Instance(), nullptr);
    EXPECT_EQ(Leader::initializations, 1);
}

TEST_F(ManagerTest, InstancesBelongToTheirEngine) {
    test.scene->CreateRoot("H")->AddComponent<Helper>();
    ASSERT_NE(Helper::Instance(), nullptr);
    // The engine goes while Helper is still bound to it. A binding that outlived it would show up
    // under the next engine.
    test.engine.reset();
    TestEngine next;
    EXPECT_FALSE(Helper::HasInstance());
}

TEST(DLogTest, ColoursAndSwitches) {
    TestEngine test;
    test.scene->CreateRoot("DLog")->AddComponent<DLog>();
    // A colour need not match a name exactly: 0.3 in each channel is tagged black, while magenta
    // keeps its own tag in this form.
    DLog::DPrintAutoColor("x", glm::vec4(0.3f, 0.3f, 0.3f, 1));
    DLog::DPrintAutoColor("y", DLog::magenta);
    EXPECT_TRUE(test.Logged("<color=black>x</color>"));
    EXPECT_TRUE(test.Logged("<color=magenta>y</color>"));
    DLogValue value("Manual", false);
    DLog::DPrintRed("hidden", value);
    EXPECT_FALSE(test.Logged("hidden"));
    value.debug = true;
    // With debug switched on, this one call writes two lines: a notice in red and the text itself
    // behind a colon.
    DLog::DPrintAutoColor("z", DLog::magenta, value);
    EXPECT_TRUE(test.Logged("<color=red>This component isn't auto</color>"));
    EXPECT_TRUE(test.Logged("<color=black>:z</color>"));  // magenta is not offered here
}

TEST(CollectorScriptTest, FirstOfANameWinsAndListsKeepAll) {
    TestEngine test;
    test.scene->CreateRoot("Panel")->CreateChild("Title");
    test.scene->CreateRoot("Other")->CreateChild("Title");
    auto* collector = test.scene->CreateRoot("Collector")->AddComponent<CollectorScript>();
    EXPECT_EQ(collector->GetSceneObject("Title")->parent()->name(), "Panel");
    EXPECT_EQ(collector->GetSceneObjects("Title").size(), 2u);
    // Without the extra names this would be Panel's Title, which was created first.
    EXPECT_EQ(collector->GetSceneObject("Title", "Other", "Other")->parent()->name(), "Other");
    SceneObjectString reference;
    reference.m_nameOfObject = "Title";
    reference.LoadByParentChildName(*collector, "Other");
    EXPECT_EQ(reference.sceneObject()->parent()->name(), "Other");
    reference.LoadByName(*collector);  // already bound: unchanged
    EXPECT_EQ(reference.sceneObject()->parent()->name(), "Other");
}

TEST(DataTypesTest, ObjectNamesFollowFieldNames) {
    // A leading m_ or _ is dropped, the first letter is raised and the second argument is
    // appended, so _close with List gives CloseList.
    EXPECT_EQ(DataTypes::ObjectNameFromField("showSettingsPanelButton"), "ShowSettingsPanelButton");
    EXPECT_EQ(DataTypes::ObjectNameFromField("m_nextLevelButton"), "NextLevelButton");
    EXPECT_EQ(DataTypes::ObjectNameFromField("_close", "List"), "CloseList");
}
}  // namespace
