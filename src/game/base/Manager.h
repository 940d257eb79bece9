#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/Log.h"

// How a manager binds its one instance (see docs/ARCHITECTURE.md).
enum class SingletonKind {
    Standard,           // bind the live component and Initialize it; silent duplicate removal
    StandardLogged,     // the same, and a duplicate is logged before it is destroyed
    AlwaysInitialize,   // Initialize runs even when nothing was found (a fault: use only when loaded)
    BindOnly,           // bind, no Initialize
    EnableOnly,         // bind and enable the component instead of initializing it
    EnableOnlyLogged,   // the same with the duplicate log line
    AlwaysRebind,       // every creation re-binds (and re-initializes); duplicates are kept
};

// The one-instance pattern of every manager. T derives from Manager<T, Kind>
// and may define Initialize(). The first of these binds and initializes the
// instance: the component's creation, or the first Instance() request.
// The bound instance belongs to the engine that made it: a new engine starts
// with no instance.
template <class T, SingletonKind Kind = SingletonKind::Standard>
class Manager : public Component {
public:
    static T* Instance() {
        if (!Bound()) Init();
        return Bound();
    }
    static void SetInstance(T* instance) { _instance.Get() = instance; }
    static bool HasInstance() { return Bound() != nullptr; }
    // For a manager its scene always has: binds it like Instance, and asserts
    // that there is one.
    static T& Get() {
        T* instance = Instance();
        TENDRELL_ASSERT(instance, "a manager the scene always has is missing");
        return *instance;
    }
    // For an optional manager: binds it like Instance; null when there is none.
    static T* Find() { return Instance(); }

    static void Init() {
        T* found = Engine::Current().FindObjectOfType<T>();
        SetInstance(found);
        if constexpr (Kind == SingletonKind::BindOnly) return;
        if constexpr (Kind == SingletonKind::EnableOnly || Kind == SingletonKind::EnableOnlyLogged) {
            if (found) found->SetEnabled(true);
            return;
        }
        if constexpr (Kind == SingletonKind::AlwaysInitialize)
            TENDRELL_ASSERT(found, "a manager that always initializes was used before its scene was loaded");
        if (found) found->Initialize();
    }

    void Initialize() {}

protected:
    void OnCreate() override {
        if constexpr (Kind == SingletonKind::AlwaysRebind) {
            Init();
        } else if (!Bound()) {
            Init();
        } else if (Bound() != this) {
            if constexpr (Kind == SingletonKind::StandardLogged || Kind == SingletonKind::EnableOnlyLogged)
                Log::Info("Destroying " + sceneObject().name() + ", caused by one singleton instance");
            Engine::Current().Destroy(sceneObject());
            return;
        }
        Created();
    }
    void OnDestroy() override {
        if (Bound() == this) _instance.Get() = nullptr;
        Destroyed();
    }
    // What a manager does at its creation and destruction besides binding.
    virtual void Created() {}
    virtual void Destroyed() {}

private:
    static T* Bound() { return _instance.Get(); }
    static inline EngineStatic<T*> _instance;
};
