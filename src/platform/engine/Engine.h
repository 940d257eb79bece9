#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/GameClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateLibrary.h"

class Renderer;
class InputSystem;

// A scene load or unload that completes on a later frame.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    std::vector<std::function<void()>> completed;
};

struct EngineServices {
    std::filesystem::path contentDirectory;  // the assets folder
    std::filesystem::path dataDirectory;     // saves and logs
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<DeviceInfo> device;
    std::uint32_t seed = 1;  // the game's random numbers follow it
    std::vector<std::shared_ptr<void>> owned;  // services given with Provide
};

// The engine layer: scenes, the frame loop, the clock and the services that
// game code reaches. One engine exists at a time; destroying it resets every
// static of the game (managers bind again in the next engine).
class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Changes with each engine; statics compare it to know they are stale.
    static std::uint64_t Generation();

    GameClock& clock() { return clock_; }
    std::mt19937& random() { return random_; }
    PreferenceStore& preferences() { return *services_.preferences; }
    DeviceInfo& device() { return *services_.device; }
    ComponentRegistry& registry() { return registry_; }
    TemplateLibrary& templates() { return *templates_; }
    const std::filesystem::path& contentDirectory() const { return services_.contentDirectory; }
    const std::filesystem::path& dataDirectory() const { return services_.dataDirectory; }

    // Platform services (SDK wrappers, audio, haptics) by type: provided once
    // at start-up, owned by the engine, destroyed with it in reverse order.
    template <class S>
    void Provide(std::unique_ptr<S> service) {
        S* raw = service.get();
        services_.owned.push_back(std::shared_ptr<void>(service.release(), [](void* p) { delete static_cast<S*>(p); }));
        serviceIndex_[std::type_index(typeid(S))] = raw;
    }
    template <class S>
    S* Service() const {
        auto it = serviceIndex_.find(std::type_index(typeid(S)));
        return it == serviceIndex_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Scenes come from a registered builder or from <content>/scenes/<name>.json.
    void RegisterSceneBuilder(const std::string& name, std::function<bool(Scene&)> builder);
    Scene* LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    Scene* FindScene(const std::string& name) const;
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    std::vector<Scene*> loadedScenes() const;
    Scene* CreateScene(const std::string& name);

    // Keeps a root object alive across scene unloads.
    void DontDestroyOnLoad(SceneObject& object);
    // Destroyed at the end of the frame, children with it.
    void Destroy(SceneObject& object);

    // Objects by name or path ("Root/Child") among the active objects of every scene.
    SceneObject* FindObject(const std::string& path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : components_) {
            if (!component || component->IsDestroyed()) continue;
            if (!includeInactive && !component->sceneObject().activeInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(component)) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : components_) {
            if (!component || component->IsDestroyed()) continue;
            if (!includeInactive && !component->sceneObject().activeInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(component)) found.push_back(typed);
        }
        return found;
    }
    // Every live scene object, depth first per scene.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

    // One frame: first-frame calls, per-frame calls, late calls (scheduled
    // tasks run there), scene operations, end-of-frame destruction, drawing.
    void Step(double unscaledSeconds);
    // The same frame without the drawing, and the drawing alone: the window
    // runs several logic steps of a fixed length, then draws once.
    void StepLogic(double unscaledSeconds);
    void Draw();
    void Pause(bool paused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }
    // Called after the frame's logic and before drawing; the input system and
    // the services that poll use it.
    int AddFrameHook(std::function<void()> hook);
    void RemoveFrameHook(int id);
    // Called when the engine is destroyed: statics of the game reset here.
    void OnShutdown(std::function<void()> callback) { shutdownCallbacks_.push_back(std::move(callback)); }

private:
    friend class SceneObject;

    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void RunComponents(void (Component::*call)());
    void RunScenesOperations();
    void DestroyPending();
    void ForEachComponent(const std::function<void(Component&)>& visit);
    static void CallDestroy(SceneObject& object);

    EngineServices services_;
    std::unordered_map<std::type_index, void*> serviceIndex_;
    GameClock clock_;
    std::mt19937 random_;
    ComponentRegistry registry_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    std::map<std::string, std::function<bool(Scene&)>> sceneBuilders_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    std::vector<SceneObject*> pendingDestroy_;
    struct PendingScene {
        std::string name;
        bool load;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::vector<PendingScene> pendingScenes_;
    std::vector<std::pair<int, std::function<void()>>> frameHooks_;
    int nextHookId_ = 1;
    std::vector<std::function<void()>> shutdownCallbacks_;
    Renderer* renderer_ = nullptr;
    bool quitRequested_ = false;
    bool quitDone_ = false;
};
