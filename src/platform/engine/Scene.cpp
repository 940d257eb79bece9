/*
 * Owns a scene's root objects, brings new ones to life and finds objects by path.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/SceneObject.h"

Scene::~Scene() { roots_.clear(); }

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    raw->parent_ = nullptr;
    roots_.push_back(std::move(object));
    // The scene must be set before activation, because an object without one never counts as
    // active.
    raw->SetSceneRecursive(this);
    if (!raw->constructing_ && raw->activeSelf()) raw->PropagateActivation(true);
    return raw;
}

SceneObject* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<SceneObject>(std::move(name))); }

SceneObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() != head || root->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name: when the rest of the path fails under one, the next is tried.
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}
