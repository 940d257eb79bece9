#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class ComponentRegistry;
class Scene;
class SceneObject;
class TemplateContext;

// An authored tree of scene objects ("a prefab"), kept as parsed JSON.
struct Template {  // NOLINT(bugprone-exception-escape): its moves only move a json value
    std::string path;  // "Levels/Level 1"
    std::string name;  // "Level 1"
    std::string file;  // for messages
    nlohmann::json root;
};

// Loads templates from <content>/templates/<path>.json and instantiates them.
// Node format:
//   {"name": "Door", "active": true, "layer": 0, "position": [x,y,z],
//    "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z] or a number,
//    "components": [{"type": "Button", "interactable": true, ...}],
//    "children": [ ...nodes... ],
//    "template": "Characters/Anna"   (instead of components/children: a nested template)}
// A template file is {"name": "...", "root": node}.
class TemplateLibrary {
public:
    TemplateLibrary(ComponentRegistry& registry, std::filesystem::path directory);

    // Null (with one logged error) when the file is missing or not a template.
    const Template* Load(const std::string& path);
    bool Exists(const std::string& path) const;
    void Add(const std::string& path, nlohmann::json document);
    // Forgets an added or loaded template; objects built from it live on.
    void Remove(const std::string& path) { loaded_.erase(path); }
    std::vector<std::string> List() const;

    // The new root is named after the template with "(Clone)" appended. It
    // goes under parent, or at the root of the active scene. Null on error.
    SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

    // Builds a detached tree without creating components: for content checks.
    std::unique_ptr<SceneObject> Build(const Template& source, std::string& error);
    // Builds every root of a scene document {"roots": [nodes]} into scene.
    bool BuildScene(const nlohmann::json& document, const std::string& file, Scene& scene, std::string& error);
    // Builds the roots of a scene document detached, without creating
    // components: for BuildScene and content checks.
    bool BuildSceneRoots(const nlohmann::json& document, const std::string& file,
                         std::vector<std::unique_ptr<SceneObject>>& roots, std::string& error);

    const std::filesystem::path& directory() const { return directory_; }

private:
    std::unique_ptr<SceneObject> BuildNode(const nlohmann::json& node, TemplateContext& context,
                                           const std::string& where, int depth, std::string& error);
    bool AddComponent(SceneObject& object, const nlohmann::json& entry, TemplateContext& context,
                      const std::string& where, std::string& error);
    std::unique_ptr<SceneObject> BuildTree(const Template& source, int depth, std::string& error);
    static void FinishConstruction(SceneObject& object);

    ComponentRegistry& registry_;
    std::filesystem::path directory_;
    std::map<std::string, std::unique_ptr<Template>> loaded_;
    std::map<std::string, bool> failed_;
    std::size_t nodesLeft_ = 0;  // of the expansion under way
};
