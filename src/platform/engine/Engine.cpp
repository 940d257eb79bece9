/*
 * Runs scenes and components frame by frame and keeps the one current engine in g_current.
 * StepLogic advances the clock, runs the component passes and the frame hooks, then carries out
 * queued scene loads and unloads, and last frees what was destroyed. Destroy and the Async calls
 * only mark or queue, so nothing they name is freed in the middle of a pass. Scenes own the
 * objects; components_ holds plain pointers in order of registration, with null where one has
 * left.
 */
#include "platform/engine/Engine.h"

#include <fstream>

#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"

namespace {
Engine* g_current = nullptr;
std::uint64_t g_generation = 0;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

Engine::Engine(EngineServices services) : services_(std::move(services)), random_(services_.seed) {
    TENDRELL_ASSERT(g_current == nullptr, "only one engine may exist at a time");
    TENDRELL_ASSERT(services_.preferences && services_.device, "the engine needs a preference store and device facts");
    g_current = this;
    // The number differs for each engine and during and after its teardown: the first engine has
    // 1, its teardown 2, the time after it 3, the second engine 4. Comparing a kept number with
    // Generation() tells whether a kept pointer is out of date.
    ++g_generation;
    templates_ = std::make_unique<TemplateLibrary>(registry_, services_.contentDirectory / "templates");
}

Engine::~Engine() {
    // Runs while the engine is still whole: Current() works and the scenes exist.
    for (auto& callback : shutdownCallbacks_) callback();
    // Objects are torn down without calling game code: the game has ended.
    // A new generation first, so no manager hands out an object being freed.
    ++g_generation;
    scenes_.clear();
    components_.clear();
    // The owned services then go one at a time from the back, so one being destroyed can still use
    // those ahead of it in the list.
    serviceIndex_.clear();
    while (!services_.owned.empty()) services_.owned.pop_back();
    g_current = nullptr;
    ++g_generation;
}

Engine& Engine::Current() {
    TENDRELL_ASSERT(g_current != nullptr, "no engine exists");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

std::uint64_t Engine::Generation() { return g_generation; }

void Engine::RegisterComponent(Component& component) {
    if (component.registryIndex_ >= 0) return;
    component.registryIndex_ = static_cast<int>(components_.size());
    components_.push_back(&component);
}

// Leaves null in the slot instead of erasing it, because a pass may be walking components_ by
// index. DestroyPending closes the gaps.
void Engine::UnregisterComponent(Component& component) {
    if (component.registryIndex_ < 0 || component.registryIndex_ >= static_cast<int>(components_.size())) return;
    if (components_[component.registryIndex_] == &component) components_[component.registryIndex_] = nullptr;
    component.registryIndex_ = -1;
}

void Engine::RegisterSceneBuilder(const std::string& name, std::function<bool(Scene&)> builder) {
    sceneBuilders_[name] = std::move(builder);
}

// The new scene becomes the active one only when there is none. Names are not checked for repeats;
// FindScene returns the first loaded match.
Scene* Engine::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    if (!activeScene_) activeScene_ = scene;
    return scene;
}

// A builder registered under the name goes before the JSON file. The scene is created before it is
// built, so the caller gets a loaded scene, not null, even when building fails.
Scene* Engine::LoadScene(const std::string& name) {
    Scene* scene = CreateScene(name);
    bool built = false;
    if (auto builder = sceneBuilders_.find(name); builder != sceneBuilders_.end()) {
        built = builder->second(*scene);
    } else {
        std::filesystem::path file = services_.contentDirectory / "scenes" / (name + ".json");
        std::ifstream stream(file);
        // With exceptions off, bad JSON gives a discarded value. A file that did not open gives a
        // plain null, which is not discarded, so the stream is tested as well.
        nlohmann::json document = stream ? nlohmann::json::parse(stream, nullptr, false) : nlohmann::json();
        std::string error = stream ? "not valid JSON" : "file not found";
        if (!document.is_discarded() && stream) built = templates_->BuildScene(document, file.string(), *scene, error);
        if (!built) Log::Error("Scene " + file.string() + ": " + error);
    }
    if (!built) Log::Error("Scene \"" + name + "\" could not be built; it stays empty");
    return scene;
}

// Nothing is loaded here; RunScenesOperations does it near the end of a step, then marks the
// operation done and runs its callbacks.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    pendingScenes_.push_back({name, true, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    pendingScenes_.push_back({name, false, operation});
    return operation;
}

Scene* Engine::FindScene(const std::string& name) const {
    for (auto& scene : scenes_)
        if (scene->name() == name && scene->loaded_) return scene.get();
    return nullptr;
}

// Leaves out the persistent scene, which also keeps RunScenesOperations from choosing it as the
// next active scene.
std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> loaded;
    for (auto& scene : scenes_)
        if (scene->loaded_ && scene.get() != persistentScene_) loaded.push_back(scene.get());
    return loaded;
}

// Moves the whole tree: given a child, its root goes along with everything below it. Only
// ownership passes from one scene's list to the other, so the objects keep their addresses.
void Engine::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = *object.Root();
    if (!persistentScene_) {
        scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName));
        persistentScene_ = scenes_.back().get();
        persistentScene_->loaded_ = true;
    }
    if (root.scene() == persistentScene_) return;
    Scene* from = root.scene();
    auto& roots = from->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() != &root) continue;
        persistentScene_->roots_.push_back(std::move(*it));
        roots.erase(it);
        break;
    }
    root.SetSceneRecursive(persistentScene_);
}

// The mark takes effect at once, so searches and passes skip the object, while its memory stays
// until DestroyPending. The test keeps an object from being queued twice.
void Engine::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    object.MarkDestroyed();
    pendingDestroy_.push_back(&object);
}

// A match that is inactive does not end the search; the next loaded scene is tried.
SceneObject* Engine::FindObject(const std::string& path) const {
    for (auto& scene : scenes_) {
        if (!scene->loaded_) continue;
        SceneObject* found = scene->Find(path);
        if (found && found->activeInHierarchy()) return found;
    }
    // A bare name may also be any active object deeper in the tree.
    if (path.find('/') != std::string::npos) return nullptr;
    SceneObject* match = nullptr;
    ForEachObject([&](SceneObject& object) {
        // The walk cannot be stopped early, so the test on match keeps the first hit.
        if (!match && object.name() == path && object.activeInHierarchy()) match = &object;
    });
    return match;
}

// Parents come before their children, and a destroyed object hides its whole subtree. The sizes
// are read again on each turn, so visit may add objects, but it must not add scenes, as that would
// upset the loop over scenes_.
void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        if (object.IsDestroyed()) return;
        visit(object);
        for (std::size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i]);
    };
    for (auto& scene : scenes_)
        if (scene->loaded_)
            for (std::size_t i = 0; i < scene->roots().size(); ++i) walk(*scene->roots()[i]);
}

// Unlike RunComponents this does not ask for live_, so disabled components are visited too. Those
// registered by visit itself are left out.
void Engine::ForEachComponent(const std::function<void(Component&)>& visit) {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component && !component->IsDestroyed()) visit(*component);
    }
}

void Engine::RunComponents(void (Component::*call)()) {
    // Components created during this pass wait for the next frame.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each time, since a call may register components and make the vector move
        // its storage. The flags are tested just before the call, so a component disabled earlier
        // in the pass is skipped.
        Component* component = components_[i];
        if (!component || !component->live_ || component->IsDestroyed()) continue;
        (component->*call)();
    }
}

void Engine::Step(double unscaledSeconds) {
    StepLogic(unscaledSeconds);
    Draw();
}

// Without a renderer this does nothing, so Step also works where no picture is wanted.
void Engine::Draw() {
    if (renderer_) renderer_->Draw(*this);
}

void Engine::StepLogic(double unscaledSeconds) {
    clock_.Advance(unscaledSeconds);
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // A component that is not live keeps started_ false and is looked at again in the next
        // step.
        if (!component || !component->live_ || component->started_ || component->IsDestroyed()) continue;
        component->started_ = true;
        component->OnFirstFrame();
    }
    RunComponents(&Component::OnFrame);
    RunComponents(&Component::OnLateFrame);
    for (std::size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i].second();
    // Comes before DestroyPending so that the objects of an unloaded scene are freed in the same
    // step.
    RunScenesOperations();
    DestroyPending();
}

void Engine::RunScenesOperations() {
    // The list is taken out first, so a callback can queue more operations without changing the
    // one being walked; those wait for the next step.
    auto pending = std::move(pendingScenes_);
    pendingScenes_.clear();
    for (auto& operation : pending) {
        if (operation.load) {
            Scene* scene = LoadScene(operation.name);
            (void)scene;
        } else if (Scene* scene = FindScene(operation.name)) {
            for (auto& root : scene->roots_) Destroy(*root);
            // Must be cleared before loadedScenes is asked, or the scene could be chosen as its
            // own successor.
            scene->loaded_ = false;
            if (activeScene_ == scene) {
                auto loaded = loadedScenes();
                activeScene_ = loaded.empty() ? nullptr : loaded.front();
            }
        } else {
            Log::Warning("Unload of scene \"" + operation.name + "\" that is not loaded");
        }
        // Done means finished, not successful: it is also set when a scene could not be built or
        // was not loaded.
        operation.operation->isDone = true;
        operation.operation->progress = 1.0f;
        for (auto& callback : operation.operation->completed) callback();
    }
}

// Children are told before their parent. OnDisable goes to components that are still live,
// OnDestroy to those that were created, so an object that was never active is freed without either
// call.
void Engine::CallDestroy(SceneObject& object) {
    for (std::size_t i = 0; i < object.children().size(); ++i) CallDestroy(*object.children()[i]);
    for (auto& component : object.components()) {
        if (component->live_) {
            component->live_ = false;
            component->OnDisable();
        }
        if (component->created_) component->OnDestroy();
    }
}

void Engine::DestroyPending() {
    // Destroying may destroy more; loop until nothing is pending.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // The whole batch is told before any of it is freed, so OnDisable and OnDestroy can still
        // reach the other objects in it. Whatever they destroy lands in pendingDestroy_ for the
        // next round.
        for (SceneObject* object : batch) CallDestroy(*object);
        for (SceneObject* object : batch) {
            // An ancestor in the same batch frees this one with itself.
            bool ancestorInBatch = false;
            for (SceneObject* other : batch)
                if (other != object && object->IsDescendantOf(*other)) ancestorInBatch = true;
            if (!ancestorInBatch) object->DetachFromOwner().reset();
        }
    }
    std::erase(components_, nullptr);
    // UnregisterComponent finds its slot by this index, so it must follow the move: with slots A,
    // null, C, the index of C goes from 2 to 1.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = static_cast<int>(i);
    // Unloaded scenes go after their objects have been freed. The active scene stays even when
    // unloaded, as activeScene_ would otherwise point at freed memory.
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& scene) {
        return !scene->loaded_ && scene.get() != persistentScene_ && scene.get() != activeScene_;
    });
}

// Reaches disabled components too, as long as they were created.
void Engine::Pause(bool paused) {
    ForEachComponent([paused](Component& component) {
        if (component.created_) component.OnPause(paused);
    });
}

void Engine::Quit() {
    if (quitDone_) return;
    // Set before the calls, so an OnQuit that calls Quit again returns at once. Nothing is freed
    // here; that is left to the destructor.
    quitDone_ = true;
    quitRequested_ = true;
    ForEachComponent([](Component& component) {
        if (component.created_) component.OnQuit();
    });
}

// Ids count upwards and are not handed out again, so a late RemoveFrameHook with an old id cannot
// hit a newer hook.
int Engine::AddFrameHook(std::function<void()> hook) {
    int id = nextHookId_++;
    frameHooks_.push_back({id, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(frameHooks_, [id](const auto& hook) { return hook.first == id; });
}
