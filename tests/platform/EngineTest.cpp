/*
 * Drives an engine frame by frame and checks lifecycle order, activation, destruction, transforms,
 * sibling order, templates, scenes, the clock and widget events. Probe components append
 * "label:event" entries to a journal owned by the fixture, and tests compare it whole, so a
 * surplus or misplaced call fails. Some effects happen at the call and others wait for a frame,
 * which is why many checks come in pairs around test.Frames. The last test uses a component that
 * moves its own object to another scene while it is being created.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "support/TestEngine.h"

namespace {
// Records its lifecycle calls into a shared journal.
class Probe : public Component {
    TENDRELL_COMPONENT(Probe)
public:
    Probe() = default;
    explicit Probe(std::string name) : label(std::move(name)) {}
    // Static because probes built from a template are made by the engine, where a test has no
    // chance to hand them a pointer. While it is null nothing is recorded.
    static inline std::vector<std::string>* journal = nullptr;
    std::string label = "probe";
    SceneObject* target = nullptr;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::journal = &journal;
        // Templates refer to the component and its fields by these strings. A field left out here
        // would be reported as unknown when a template sets it.
        test.engine->registry().Register<Probe>().Field("label", &Probe::label).Field("target", &Probe::target);
    }
    // The engine is a member and outlives this call, so probes destroyed along with it find a null
    // journal and stay silent.
    void TearDown() override { Probe::journal = nullptr; }

    Probe* AddProbe(SceneObject& object, const std::string& label) {
        return object.AddComponent<Probe>(label);
    }

    std::vector<std::string> journal;
    TestEngine test;
};

TEST_F(EngineTest, LifecycleRunsInDocumentedOrder) {
    SceneObject* object = test.scene->CreateRoot("A");
    AddProbe(*object, "a");
    // Creation and enabling happen inside AddComponent, before any frame has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));
    test.Frames(2);
    // The first frame brings both "first" and "frame", the second only "frame".
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "a:first", "a:frame", "a:frame"}));
    journal.clear();
    test.engine->Pause(true);
    test.engine->Pause(false);
    object->SetActive(false);
    test.Frames(1);
    // Pausing and disabling are reported at the call. The frame that follows adds nothing, because
    // the object is inactive.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:pause", "a:resume", "a:disable"}));
    journal.clear();
    test.engine->Destroy(*object);
    // A destroyed object can no longer be found by name at once, though its destroy call waits for
    // the next frame. No second "disable" comes, as it was already disabled.
    EXPECT_EQ(test.engine->FindObject("A"), nullptr);
    test.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:destroy"}));
    EXPECT_TRUE(test.scene->roots().empty());
}

TEST_F(EngineTest, InactiveObjectsAreCreatedWhenFirstActivated) {
    SceneObject* parent = test.scene->CreateRoot("Parent");
    // The child is active itself, but an inactive parent holds back its creation calls until the
    // parent is activated.
    parent->SetActive(false);
    SceneObject* child = parent->CreateChild("Child");
    AddProbe(*child, "child");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(test.engine->FindObjectOfType<Probe>(), nullptr);
    // Passing true includes inactive objects in the search. The probe exists already, even though
    // it has not received its create call.
    EXPECT_NE(test.engine->FindObjectOfType<Probe>(true), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:create", "child:enable"}));
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(EngineTest, DestroyTakesChildrenAtEndOfFrame) {
    SceneObject* root = test.scene->CreateRoot("Root");
    SceneObject* child = root->CreateChild("Child");
    AddProbe(*child, "child");
    AddProbe(*root, "root");
    journal.clear();
    test.engine->Destroy(*root);
    // The mark reaches the children immediately, while the callbacks wait for the frame.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(journal.empty());
    test.Frames(1);
    // Children go before their parent, and each object is disabled and destroyed before the next
    // one starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:destroy", "root:disable", "root:destroy"}));
}

TEST_F(EngineTest, ComponentsCreatedDuringAFrameStartNextFrame) {
    SceneObject* root = test.scene->CreateRoot("Root");
    test.Frames(1);
    AddProbe(*root, "late");
    test.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:create", "late:enable", "late:first", "late:frame"}));
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
    SceneObject* parent = test.scene->CreateRoot("Parent");
    parent->transform().localPosition = {1, 0, 0};
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    SceneObject* child = parent->CreateChild("Child");
    child->transform().localPosition = {0, 0, 1};
    // The quarter turn about y takes the child's offset (0, 0, 1) to (1, 0, 0). Adding the
    // parent's (1, 0, 0) gives (2, 0, 0).
    glm::vec3 world = child->transform().Position();
    EXPECT_NEAR(world.x, 2.0f, 1e-5);
    EXPECT_NEAR(world.z, 0.0f, 1e-5);
    // This sets a world position, so the parent's offset and turn must be undone to get the local
    // one. Reading it back goes through the parent again.
    child->transform().SetPosition({5, 5, 5});
    EXPECT_NEAR(child->transform().Position().y, 5.0f, 1e-5);
}

TEST_F(EngineTest, SetSiblingIndexMovesAnObjectAmongItsSiblingsOnly) {
    SceneObject* parent = test.scene->CreateRoot("Parent");
    for (const char* name : {"A", "B", "C", "D"}) parent->CreateChild(name);
    auto order = [parent] {
        std::string names;
        for (const auto& child : parent->children()) names += child->name();
        return names;
    };
    // The cases build on each other: every move starts from the order the previous one left.
    // Indexes out of range are clamped, so 99 puts D last and -5 puts B first. The final case
    // moves C to the place it already has.
    struct Case {
        const char* name;
        int index;
        const char* after;
    } cases[] = {
        {"A", 3, "BCDA"}, {"A", 0, "ABCD"}, {"C", 1, "ACBD"}, {"D", 99, "ACBD"}, {"B", -5, "BACD"}, {"C", 2, "BACD"},
    };
    for (const Case& c : cases) {
        parent->Find(c.name)->SetSiblingIndex(c.index);
        EXPECT_EQ(order(), c.after) << c.name << " to " << c.index;
    }
    EXPECT_EQ(parent->Find("D")->SiblingIndex(), 3);
    EXPECT_EQ(parent->Find("D")->parent(), parent);
}

TEST_F(EngineTest, TemplateInstantiatesWithReferencesAndCloneName) {
    // The target path is relative to the template's root and names an object deeper in the tree,
    // so it can be resolved only when that object exists.
    test.engine->templates().Add("Test/Room", nlohmann::json::parse(R"({
        "name": "Room",
        "root": {"components": [{"type": "Probe", "label": "room", "target": "Door/Knob"}],
                 "children": [{"name": "Door", "position": [1, 2, 3],
                               "children": [{"name": "Knob", "components": [{"type": "Probe", "label": "knob"}]}]}]}})"));
    SceneObject* room = test.engine->templates().Instantiate("Test/Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name(), "Room(Clone)");
    auto* probe = room->GetComponent<Probe>();
    ASSERT_NE(probe->target, nullptr);
    EXPECT_EQ(probe->target->name(), "Knob");
    EXPECT_FLOAT_EQ(room->Find("Door")->transform().localPosition.y, 2.0f);
    // Every object exists before the first creation call.
    EXPECT_EQ(journal, (std::vector<std::string>{"room:create", "room:enable", "knob:create", "knob:enable"}));
}

TEST_F(EngineTest, MalformedTemplatesFailWithFileAndField) {
    // Each message is searched for as a part of the last log line, which must also name the file.
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"root": {"components": [{"type": "Nope"}]}})", "unknown component type \"Nope\""},
        {R"({"root": {"components": [{"type": "Probe", "colour": 1}]}})", "unknown field \"colour\""},
        {R"({"root": {"components": [{"type": "Probe", "label": 5}]}})", "label: expected a string"},
        {R"({"root": {"components": [{"type": "Probe", "target": "Missing"}]}})", "no object at path \"Missing\""},
        {R"({"root": {"position": [1, 2]}})", "position: expected an array of 3 numbers"},
        {R"({"root": {"children": [{"template": "Test/Nowhere"}]}})", "cannot load \"Test/Nowhere\""},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A path of its own for each case, "Broken/0" for the first, ties the logged file name to
        // that case.
        std::string path = "Broken/" + std::to_string(index++);
        test.engine->templates().Add(path, nlohmann::json::parse(c.json));
        // Without this, a line left by the previous case could pass for this one's.
        test.lines.clear();
        EXPECT_EQ(test.engine->templates().Instantiate(path), nullptr) << c.json;
        ASSERT_FALSE(test.lines.empty()) << c.json;
        EXPECT_NE(test.lines.back().find(c.message), std::string::npos) << test.lines.back();
        EXPECT_NE(test.lines.back().find(path + ".json"), std::string::npos) << test.lines.back();
    }
    // A template that fails must not run any creation call, even where the Probe type itself was
    // recognised.
    EXPECT_TRUE(journal.empty());
}

TEST_F(EngineTest, ScenesLoadAdditivelyAndPersistentObjectsSurvive) {
    test.engine->RegisterSceneBuilder("Extra", [](Scene& scene) {
        scene.CreateRoot("ExtraRoot");
        scene.CreateRoot("Keeper");
        return true;
    });
    auto load = test.engine->LoadSceneAsync("Extra");
    // The call only queues the load; the next frame completes it.
    EXPECT_FALSE(load->isDone);
    test.Frames(1);
    EXPECT_TRUE(load->isDone);
    // The fixture's own scene stays loaded beside the new one, which makes two.
    EXPECT_EQ(test.engine->loadedScenes().size(), 2u);
    // This has to come before the unload, which takes along whatever still belongs to the scene,
    // as ExtraRoot shows.
    test.engine->DontDestroyOnLoad(*test.engine->FindObject("Keeper"));
    test.engine->UnloadSceneAsync("Extra");
    test.Frames(1);
    EXPECT_EQ(test.engine->FindScene("Extra"), nullptr);
    EXPECT_EQ(test.engine->FindObject("ExtraRoot"), nullptr);
    EXPECT_NE(test.engine->FindObject("Keeper"), nullptr);
}

TEST_F(EngineTest, ClockSpeedZeroStopsGameTimeOnly) {
    GameClock& clock = test.engine->clock();
    test.Frames(6, 0.5);
    clock.clockSpeed = 0;
    test.Frames(4, 0.5);
    // Six frames of 0.5 give 3.0. The four at speed zero add 2.0 to the unscaled time alone, and
    // all ten are counted.
    EXPECT_DOUBLE_EQ(clock.time(), 3.0);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 5.0);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_EQ(clock.frameCount(), 10);
}

TEST_F(EngineTest, EventsAndAnimatorParameters) {
    SceneObject* object = test.scene->CreateRoot("Panel");
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    int id = button->onClick.AddListener([&] { ++clicks; });
    button->onClick.AddListener([&] { clicks += 10; });
    button->Click();
    button->onClick.RemoveListener(id);
    button->Click();
    // The first click runs both listeners for 1 + 10, the second only the remaining one for 10, so
    // 21 in total.
    EXPECT_EQ(clicks, 21);
    auto* animator = object->AddComponent<Animator>();
    animator->SetBool("IsShow", true);
    animator->SetTrigger("IsPlus");
    EXPECT_EQ(animator->ParameterText("IsShow"), "true");
    EXPECT_EQ(animator->ParameterText("IsPlus"), "true");
    // Consuming reports that the trigger was set and clears it, so it acts once. A bool such as
    // IsShow has no such step.
    EXPECT_TRUE(animator->ConsumeTrigger("IsPlus"));
    EXPECT_FALSE(animator->IsTriggerSet("IsPlus"));
}
}  // namespace

namespace {
// Moves its object to the persistent scene while it is created.
class Keeper : public Component {
    TENDRELL_COMPONENT(Keeper)
protected:
    void OnCreate() override { Engine::Current().DontDestroyOnLoad(sceneObject()); }
};

// Kept leaves the scene's list of roots while the engine is still going through it. A walk by
// plain index would then step over Next, and its probe would never be created.
TEST_F(EngineTest, ARootThatKeepsItselfDoesNotSkipTheNextRoot) {
    test.engine->registry().Register<Keeper>();
    test.engine->RegisterSceneBuilder("Start", [this](Scene& scene) {
        std::string error;
        return test.engine->templates().BuildScene(nlohmann::json::parse(R"({"roots": [
            {"name": "Kept", "components": [{"type": "Keeper"}]},
            {"name": "Next", "components": [{"type": "Probe", "label": "next"}]}]})"),
                                                   "Start.json", scene, error);
    });
    test.engine->LoadScene("Start");
    // LoadScene finishes within the call, so the entries are there without running a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"next:create", "next:enable"}));
}
}  // namespace
