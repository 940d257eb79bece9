#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class Scene;

// A node of the scene graph: a name, an active flag, a transform, ordered
// children and attached components. Children and components are owned here;
// a root object is owned by its scene.
class SceneObject {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* GetChild(std::size_t index) const { return children_.at(index).get(); }
    int SiblingIndex() const;
    // Moves this object among its siblings (clamped to their range); later siblings draw on top.
    void SetSiblingIndex(int index);
    SceneObject* Root();
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // Moves this object under newParent (nullptr: the root of its scene).
    void SetParent(SceneObject* newParent);
    // Takes ownership of child and appends it; activates it when it becomes active.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    SceneObject* CreateChild(std::string name);

    // A child by name, or a path "Child/Grandchild"; inactive ones included.
    SceneObject* Find(std::string_view path) const;
    // The first descendant (depth first) with this name.
    SceneObject* FindDescendant(std::string_view name) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool IsDestroyed() const { return destroyed_; }

private:
    friend class Component;
    friend class Engine;
    friend class Scene;
    friend class TemplateLibrary;

    void Attach(std::unique_ptr<Component> component);
    void RefreshComponentState(Component& component);
    void PropagateActivation(bool active);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromOwner();
    void MarkDestroyed();

    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    // Set while a template is being built, so no component is created before
    // the whole tree exists.
    bool constructing_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};
