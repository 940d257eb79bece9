#pragma once

#include <string_view>

class SceneObject;
class Engine;

// Declares a component's type name, used by templates and lookups.
#define TENDRELL_COMPONENT(Type)                                           \
public:                                                                    \
    static constexpr std::string_view kTypeName = #Type;                   \
    std::string_view TypeName() const override { return kTypeName; }      \
                                                                           \
private:

// Behaviour attached to a scene object. The engine calls, for each component:
//   OnCreate      once, when its object is first active in the hierarchy
//                 (inside the call that instantiates or activates it);
//   OnEnable      after OnCreate and whenever it becomes active and enabled;
//   OnFirstFrame  once, at the start of the first frame it is active and enabled;
//   OnFrame       every frame while active and enabled, then OnLateFrame;
//   OnPause / OnQuit on app pause, resume and quit;
//   OnDisable / OnDestroy when it stops being active, and at the end of the
//                 frame in which its object was destroyed.
// Components run in the order they were created.
class Component {
public:
    virtual ~Component() = default;
    virtual std::string_view TypeName() const = 0;

    SceneObject& sceneObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const;
    bool IsCreated() const { return created_; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    int registryIndex_ = -1;
};
