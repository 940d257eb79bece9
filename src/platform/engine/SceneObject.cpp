/*
 * Keeps the tree of scene objects and holds component lifecycles in step with it. SetActive,
 * SetParent and AddChild change the tree or a flag, then call PropagateActivation where activity
 * may have changed. That walks down the tree, and RefreshComponentState calls OnCreate, OnEnable
 * or OnDisable as needed. An object is active only when it and its ancestors are switched on and
 * it has a scene.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Children go first, while this object's own components still exist.
    children_.clear();
    if (Engine::HasCurrent())
        for (auto& component : components_) Engine::Current().UnregisterComponent(*component);
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (!object->activeSelf_) return false;
    return scene_ != nullptr;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent only the flag changes. It takes effect once the parent becomes
    // active.
    bool parentActive = parent_ ? parent_->activeInHierarchy() : scene_ != nullptr;
    activeSelf_ = active;
    if (parentActive && !constructing_) PropagateActivation(active);
}

int SceneObject::SiblingIndex() const {
    // A root is looked up through scene_, so an object with neither parent nor scene must not get
    // here.
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    if (from < 0) return;
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto at = [&siblings](int i) { return siblings.begin() + i; };
    // Rotation shifts the objects in between by one and keeps their order. In A B C D, moving
    // index 0 to 2 gives B C A D, and moving index 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
}

SceneObject* SceneObject::Root() {
    SceneObject* object = this;
    while (object->parent_) object = object->parent_;
    return object;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = parent_; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != this) continue;
        // Ownership moves out before the erase, which would otherwise delete this object. scene_
        // stays as it was, and SetParent updates it afterwards.
        std::unique_ptr<SceneObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    TENDRELL_ASSERT(false, "scene object is not owned by its parent or scene");
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent_) return;
    // A cycle would cut the subtree off from its scene and leave it owning itself.
    TENDRELL_ASSERT(!newParent || (newParent != this && !newParent->IsDescendantOf(*this)),
                    "an object cannot become its own descendant");
    // Must be read before detaching, which clears parent_ and so changes the answer.
    bool wasActive = activeInHierarchy();
    Scene* scene = newParent ? newParent->scene_ : scene_;
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    SetSceneRecursive(scene);
    bool isActive = activeInHierarchy();
    // A move between two active parents calls neither OnDisable nor OnEnable.
    if (wasActive != isActive) PropagateActivation(isActive);
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->SetSceneRecursive(scene_);
    // Looks at the child's flag, its ancestors and the scene, so a child added to an inactive tree
    // waits for a later activation.
    if (!constructing_ && raw->activeInHierarchy()) raw->PropagateActivation(true);
    return raw;
}

SceneObject* SceneObject::CreateChild(std::string name) { return AddChild(std::make_unique<SceneObject>(std::move(name))); }

SceneObject* SceneObject::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& child : children_) {
        if (child->name_ != head || child->destroyed_) continue;
        if (slash == std::string_view::npos) return child.get();
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Searches a child's whole subtree before its next sibling, and does not test this object itself.
// A destroyed child hides its subtree.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& raw = *component;
    components_.push_back(std::move(component));
    // Outside a scene the component is only stored. SetSceneRecursive registers it later, and
    // activation creates it.
    if (constructing_ || !scene_) return;
    Engine::Current().RegisterComponent(raw);
    RefreshComponentState(raw);
}

// Brings a component's created / enabled state in line with its object.
void SceneObject::RefreshComponentState(Component& component) {
    if (constructing_ || destroyed_) return;
    bool active = activeInHierarchy();
    if (active && !component.created_) {
        // Set before the call, so a refresh triggered from inside OnCreate does not run it twice.
        component.created_ = true;
        component.OnCreate();
        // OnCreate may have destroyed the object, and then OnEnable must not follow.
        if (destroyed_) return;
    }
    // A disabled component on an active object still gets OnCreate, but OnEnable waits for
    // enabled_.
    bool shouldLive = active && component.enabled_ && component.created_;
    if (shouldLive == component.live_) return;
    component.live_ = shouldLive;
    if (shouldLive)
        component.OnEnable();
    else
        component.OnDisable();
}

void SceneObject::PropagateActivation(bool active) {
    // Components may add or destroy objects while they run, so walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) RefreshComponentState(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject* child = children_[i].get();
        // A child switched off by its own flag was inactive before and stays so, hence its subtree
        // is skipped.
        if (child->activeSelf_ && !child->destroyed_) child->PropagateActivation(active);
    }
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    // Only the first entry into a scene registers components. A move from one scene to another
    // keeps their registration.
    bool registerNow = scene_ == nullptr && scene != nullptr && !constructing_;
    scene_ = scene;
    if (registerNow)
        for (auto& component : components_) Engine::Current().RegisterComponent(*component);
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Only sets flags: the objects stay in the tree, but lookups and component refreshes pass over
// them from now on.
void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyed();
}
