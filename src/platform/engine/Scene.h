#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

// A named set of root objects, loaded next to other scenes.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    SceneObject* AddRoot(std::unique_ptr<SceneObject> object);
    SceneObject* CreateRoot(std::string name);
    // A root by name, or a path "Root/Child".
    SceneObject* Find(std::string_view path) const;

private:
    friend class Engine;
    friend class SceneObject;
    friend class TemplateLibrary;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};
