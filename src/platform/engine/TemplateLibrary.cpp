/*
 * Turns JSON documents into trees of scene objects. Load parses a template file and keeps either
 * the result or the failure; BuildTree and BuildSceneRoots expand a document through BuildNode,
 * which recurses for children and goes back through Load and BuildTree for nested templates. Trees
 * are built detached and marked as under construction, references are resolved once a tree is
 * whole, and Instantiate and BuildScene then clear the marks and hand the tree over. The node
 * budget nodesLeft_ is shared by a whole expansion, so it is refilled only where one starts.
 * Errors come back as text that names the place in the document.
 */
#include "platform/engine/TemplateLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonNumbers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

using Json = nlohmann::json;

namespace {
// Depth counts children and nested templates alike, so a hostile file cannot
// exhaust the stack; the node budget stops templates that nest wide and deep
// from expanding without bound.
constexpr int kMaxNesting = 64;
constexpr std::size_t kMaxNodes = 20000;

// The "name" of a node for messages, or the fallback when it has none.
std::string NameOr(const Json& node, const std::string& fallback) {
    // Callers ask for a name before the node's type has been checked, so any JSON value may arrive
    // here.
    if (!node.is_object()) return fallback;
    auto name = node.find("name");
    return name != node.end() && name->is_string() ? name->get<std::string>() : fallback;
}

// A key that is absent leaves its part of the transform alone, so a node that nests a template
// overrides only the parts it names and keeps the rest from the template's root.
bool ReadTransform(SceneObject& object, const Json& node, const std::string& where, std::string& error) {
    TemplateContext unused("", nullptr);
    auto readVector = [&](const char* key, glm::vec3& out) {
        if (!node.contains(key)) return true;
        if (ComponentRegistry::ReadValue(out, node[key], unused, key, error)) return true;
        // ReadValue leaves the bare reason in error; this puts the place in front, as in
        // "Door.json: root/Handle: position: reason".
        error = where + ": " + key + ": " + error;
        return false;
    };
    Transform& transform = object.transform();
    if (!readVector("position", transform.localPosition)) return false;
    glm::vec3 euler(0.0f);
    if (node.contains("rotation")) {
        if (!readVector("rotation", euler)) return false;
        transform.SetLocalEulerAngles(euler);
    }
    // A single number scales evenly, so 2 becomes (2, 2, 2); anything else has to read as a
    // vector.
    if (node.contains("scale") && FitsFloat(node["scale"])) {
        transform.localScale = glm::vec3(node["scale"].get<float>());
    } else if (!readVector("scale", transform.localScale)) {
        return false;
    }
    return true;
}
}  // namespace

TemplateLibrary::TemplateLibrary(ComponentRegistry& registry, std::filesystem::path directory)
    : registry_(registry), directory_(std::move(directory)) {}

// Does not parse: a path can exist and still fail to load.
bool TemplateLibrary::Exists(const std::string& path) const {
    return loaded_.count(path) || std::filesystem::exists(directory_ / (path + ".json"));
}

// Replaces a template already held under this path and destroys it, so pointers that Load returned
// for it end here. A document without a root is still stored; building it then fails in BuildNode,
// because a null root is not an object.
void TemplateLibrary::Add(const std::string& path, Json document) {
    auto source = std::make_unique<Template>();
    source->path = path;
    source->file = path + ".json";
    // "Levels/Level 1" falls back to "Level 1". Without a slash rfind gives npos, and npos + 1
    // wraps to 0, which takes the whole path.
    source->name = NameOr(document, path.substr(path.rfind('/') + 1));
    if (document.is_object() && document.contains("root")) source->root = std::move(document["root"]);
    loaded_[path] = std::move(source);
    // A path that failed to load earlier works again once a document is added for it.
    failed_.erase(path);
}

const Template* TemplateLibrary::Load(const std::string& path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second.get();
    // Failures are remembered too, so a broken template used many times is read and logged once.
    if (failed_.count(path)) return nullptr;
    std::filesystem::path file = directory_ / (path + ".json");
    std::ifstream stream(file);
    auto fail = [&](const std::string& why) -> const Template* {
        Log::Error("Template " + file.string() + ": " + why);
        failed_[path] = true;
        return nullptr;
    };
    if (!stream) return fail("file not found");
    // With exceptions turned off a syntax error yields a discarded value, tested on the next line.
    Json document = Json::parse(stream, nullptr, false);
    if (document.is_discarded()) return fail("not valid JSON");
    if (!document.is_object() || !document.contains("root") || !document["root"].is_object())
        return fail("root: expected an object");
    Add(path, std::move(document));
    // Add filled in only the path with ".json"; messages about a loaded file show where it lies on
    // disk.
    loaded_[path]->file = file.string();
    return loaded_[path].get();
}

std::vector<std::string> TemplateLibrary::List() const {
    std::vector<std::string> paths;
    std::error_code ignored;
    if (!std::filesystem::is_directory(directory_, ignored)) return paths;
    for (auto& entry : std::filesystem::recursive_directory_iterator(directory_, ignored)) {
        if (entry.path().extension() != ".json") continue;
        // Gives the form Load takes: no directory prefix, no extension, forward slashes on every
        // platform.
        std::string relative = std::filesystem::relative(entry.path(), directory_).replace_extension().generic_string();
        paths.push_back(relative);
    }
    // Directory iteration has no defined order; sorting keeps the list the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Creates the component by its registered type and sets its fields one at a time. It is attached
// only after every field was accepted; on an error the half-filled component is freed and the
// object stays as it was.
bool TemplateLibrary::AddComponent(SceneObject& object, const Json& entry, TemplateContext& context,
                                   const std::string& where, std::string& error) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        error = where + ": type: expected a component type name";
        return false;
    }
    std::string type = entry["type"].get<std::string>();
    const ComponentRegistry::TypeInfo* info = registry_.Find(type);
    if (!info) {
        error = where + ": type: unknown component type \"" + type + "\"";
        return false;
    }
    std::unique_ptr<Component> component = info->create();
    for (auto& [key, value] : entry.items()) {
        // "type" chose the component above and is not one of its fields.
        if (key == "type") continue;
        auto field = info->fields.find(key);
        // A key the type does not know fails the build, so a misspelled field is reported instead
        // of ignored.
        if (field == info->fields.end()) {
            error = where + " (" + type + "): unknown field \"" + key + "\"";
            return false;
        }
        std::string why;
        if (!field->second(*component, value, context, why)) {
            error = where + " (" + type + "): " + key + ": " + why;
            return false;
        }
    }
    object.Attach(std::move(component));
    return true;
}

// Builds one node and all below it. A nested template is built first, and the node's own name,
// active state, layer, transform, components and children are then laid over it. The first error
// returns null, and the unique_ptrs free what was built so far.
std::unique_ptr<SceneObject> TemplateLibrary::BuildNode(const Json& node, TemplateContext& context,
                                                        const std::string& where, int depth, std::string& error) {
    if (!node.is_object()) {
        error = where + ": expected an object";
        return nullptr;
    }
    // A tree's outermost node has depth 0, so depth 64 is accepted and 65 refused. A template that
    // nests itself ends here or at the node budget.
    if (depth > kMaxNesting) {
        error = where + ": nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return nullptr;
    }
    if (nodesLeft_ == 0) {
        error = where + ": expands to more than " + std::to_string(kMaxNodes) + " objects";
        return nullptr;
    }
    // A node that nests a template spends one, and the template's root spends another in its own
    // BuildNode call, though the two end up as one object.
    --nodesLeft_;
    std::unique_ptr<SceneObject> object;
    if (node.contains("template")) {
        if (!node["template"].is_string()) return (error = where + ": template: expected a path", nullptr);
        // The pointer holds while deeper nodes load more templates, since loaded_ keeps each
        // Template in its own allocation.
        const Template* nested = Load(node["template"].get<std::string>());
        if (!nested) return (error = where + ": template: cannot load \"" + node["template"].get<std::string>() + "\"", nullptr);
        // The depth passed on is never 0, so BuildTree does not refill the budget. The nested tree
        // comes back with its references already resolved within itself.
        object = BuildTree(*nested, depth + 1, error);
        if (!object) return (error = where + ": " + error, nullptr);
        // The nested object takes the template's name, not its root node's; a "name" on this node
        // still overrides it below.
        object->SetName(nested->name);
    } else {
        object = std::make_unique<SceneObject>("");
        // Stays set until FinishConstruction; a tree made through Build for a content check never
        // has it cleared.
        object->constructing_ = true;
    }
    if (node.contains("name")) {
        if (!node["name"].is_string()) return (error = where + ": name: expected a string", nullptr);
        object->SetName(node["name"].get<std::string>());
    }
    if (node.contains("active")) {
        if (!node["active"].is_boolean()) return (error = where + ": active: expected true or false", nullptr);
        object->activeSelf_ = node["active"].get<bool>();
    }
    if (node.contains("layer")) {
        if (!FitsInt(node["layer"])) return (error = where + ": layer: expected an integer", nullptr);
        object->layer = node["layer"].get<int>();
    }
    if (!ReadTransform(*object, node, where, error)) return nullptr;
    if (node.contains("components")) {
        const Json& components = node["components"];
        if (!components.is_array()) return (error = where + ": components: expected an array", nullptr);
        for (std::size_t i = 0; i < components.size(); ++i)
            if (!AddComponent(*object, components[i], context, where + "/components[" + std::to_string(i) + "]", error))
                return nullptr;
    }
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array()) return (error = where + ": children: expected an array", nullptr);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Extends the place by name or by index, giving for example "Door.json:
            // root/Handle/children[1]".
            std::string childWhere = where + "/" + NameOr(children[i], "children[" + std::to_string(i) + "]");
            std::unique_ptr<SceneObject> child = BuildNode(children[i], context, childWhere, depth + 1, error);
            if (!child) return nullptr;
            // children_ owns the child and parent_ points back without owning. Children listed
            // here come after those a nested template brought along.
            child->parent_ = object.get();
            object->children_.push_back(std::move(child));
        }
    }
    return object;
}

// Gives each template a context of its own, so its references are resolved against its own root
// and not against the tree that nests it.
std::unique_ptr<SceneObject> TemplateLibrary::BuildTree(const Template& source, int depth, std::string& error) {
    // Depth 0 marks the start of an expansion; refilling at any other depth would let nested
    // templates escape the limit.
    if (depth == 0) nodesLeft_ = kMaxNodes;
    TemplateContext context(source.file, nullptr);
    std::unique_ptr<SceneObject> root = BuildNode(source.root, context, source.file + ": root", depth, error);
    if (!root) return nullptr;
    // The context starts without a root because the tree does not exist until BuildNode returns;
    // it has to be set before references are resolved.
    context.SetRoot(root.get());
    std::string why;
    if (!context.ResolveReferences(why)) {
        error = source.file + ": " + why;
        return nullptr;
    }
    return root;
}

std::unique_ptr<SceneObject> TemplateLibrary::Build(const Template& source, std::string& error) {
    return BuildTree(source, 0, error);
}

// Clears the mark on the whole subtree. It has to run before the tree is handed to a parent or a
// scene.
void TemplateLibrary::FinishConstruction(SceneObject& object) {
    object.constructing_ = false;
    for (auto& child : object.children_) FinishConstruction(*child);
}

SceneObject* TemplateLibrary::Instantiate(const std::string& path, SceneObject* parent) {
    const Template* source = Load(path);
    // Load has already logged why it failed, so nothing is added here.
    return source ? Instantiate(*source, parent) : nullptr;
}

SceneObject* TemplateLibrary::Instantiate(const Template& source, SceneObject* parent) {
    std::string error;
    std::unique_ptr<SceneObject> root = BuildTree(source, 0, error);
    if (!root) {
        Log::Error("Template " + error);
        return nullptr;
    }
    // Replaces whatever name the root node gave itself.
    root->SetName(source.name + "(Clone)");
    FinishConstruction(*root);
    // With a parent given, no active scene is needed.
    if (parent) return parent->AddChild(std::move(root));
    Scene* scene = Engine::Current().activeScene();
    TENDRELL_ASSERT(scene, "instantiating a template needs an active scene");
    return scene->AddRoot(std::move(root));
}

// On failure the roots built so far stay in the caller's vector, so its contents count only when
// this returns true.
bool TemplateLibrary::BuildSceneRoots(const Json& document, const std::string& file,
                                      std::vector<std::unique_ptr<SceneObject>>& roots, std::string& error) {
    if (!document.is_object() || !document.contains("roots") || !document["roots"].is_array()) {
        error = file + ": roots: expected an array";
        return false;
    }
    // One budget covers all roots together: the loop calls BuildNode directly, which never refills
    // it.
    nodesLeft_ = kMaxNodes;
    TemplateContext context(file, nullptr);
    std::vector<SceneObject*> rootPointers;
    for (std::size_t i = 0; i < document["roots"].size(); ++i) {
        const Json& node = document["roots"][i];
        std::string where = file + ": " + NameOr(node, "roots[" + std::to_string(i) + "]");
        std::unique_ptr<SceneObject> root = BuildNode(node, context, where, 0, error);
        if (!root) return false;
        rootPointers.push_back(root.get());
        roots.push_back(std::move(root));
    }
    // One context serves every root, so references are resolved only after the last root is built
    // and can reach from one root to another.
    context.AddSceneRoots(rootPointers);
    std::string why;
    if (!context.ResolveReferences(why)) {
        error = file + ": " + why;
        return false;
    }
    return true;
}

// The scene is touched only after every root was built and resolved, so a bad document leaves it
// unchanged.
bool TemplateLibrary::BuildScene(const Json& document, const std::string& file, Scene& scene, std::string& error) {
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (!BuildSceneRoots(document, file, roots, error)) return false;
    std::vector<SceneObject*> rootPointers;
    // Every object exists before the first component is created.
    for (auto& root : roots) {
        // Kept aside because the owning pointer moves into the scene below.
        rootPointers.push_back(root.get());
        FinishConstruction(*root);
        root->SetSceneRecursive(&scene);
        root->parent_ = nullptr;
        scene.roots_.push_back(std::move(root));
    }
    // A root may move itself to another scene (kept across scene changes)
    // while it is created, so walk the built roots rather than the scene's.
    for (SceneObject* root : rootPointers)
        if (root->activeSelf() && !root->IsDestroyed()) root->PropagateActivation(true);
    return true;
}
