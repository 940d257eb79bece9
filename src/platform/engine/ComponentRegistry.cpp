/*
 * Turns JSON values from templates into typed fields and binds references between objects. The
 * ReadValue overloads write a plain value at once, or set error and return false. For a reference
 * they store the path and a binding function in the TemplateContext, because the target may not
 * exist yet. ResolveReferences later looks the paths up and fills in the pointers, so the fields
 * must stay at the same address until then.
 */
#include "platform/engine/ComponentRegistry.h"

#include <cmath>

#include "platform/engine/JsonNumbers.h"

using Json = nlohmann::json;

// The path is not checked here; a wrong one comes to light in ResolveReferences, which names the
// field in its message.
void TemplateContext::DeferReference(std::string path, std::string field, std::function<void(SceneObject*)> bind) {
    pending_.push_back({std::move(path), std::move(field), std::move(bind)});
}

// With scene roots set, the first part picks a root by name and the rest is looked up below it:
// "House/Set/Door" asks the root House for "Set/Door". Roots may share a name, so a miss under one
// moves on to the next. Otherwise the path is relative to root_.
SceneObject* TemplateContext::Resolve(const std::string& path) const {
    if (!sceneRoots_.empty()) {
        std::size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        for (SceneObject* root : sceneRoots_) {
            if (root->name() != head) continue;
            if (slash == std::string::npos) return root;
            if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
        }
        return nullptr;
    }
    if (!root_) return nullptr;
    if (path == ".") return root_;
    return root_->Find(path);
}

// Binds in the order of deferral and stops at the first path without an object. The fields before
// it are then already bound, and the list is cleared only on success.
bool TemplateContext::ResolveReferences(std::string& error) {
    for (auto& pending : pending_) {
        SceneObject* object = Resolve(pending.path);
        if (!object) {
            error = pending.field + ": no object at path \"" + pending.path + "\"";
            return false;
        }
        pending.bind(object);
    }
    pending_.clear();
    return true;
}

// The pointer stays good while more types are registered, since a std::map does not move its
// elements.
const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

bool ComponentRegistry::ReadValue(bool& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    if (!value.is_boolean()) return (error = "expected true or false", false);
    out = value.get<bool>();
    return true;
}

bool ComponentRegistry::ReadValue(int& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    if (!value.is_number_integer()) return (error = "expected an integer", false);
    // The range is tested first because get converts to int without checking it.
    if (!FitsInt(value)) return (error = "integer out of range", false);
    out = value.get<int>();
    return true;
}

bool ComponentRegistry::ReadValue(float& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    if (!FitsFloat(value)) return (error = "expected a finite number", false);
    out = value.get<float>();
    return true;
}

bool ComponentRegistry::ReadValue(double& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    // The kind is tested first, since get throws for a value that is no number.
    if (!value.is_number() || !std::isfinite(value.get<double>())) return (error = "expected a finite number", false);
    out = value.get<double>();
    return true;
}

bool ComponentRegistry::ReadValue(std::string& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    if (!value.is_string()) return (error = "expected a string", false);
    out = value.get<std::string>();
    return true;
}

namespace {
// The length must match exactly. Elements are written as they are read, so when a later one is
// refused, out already holds the earlier ones.
template <int N>
bool ReadVector(glm::vec<N, float>& out, const Json& value, std::string& error) {
    if (!value.is_array() || value.size() != static_cast<std::size_t>(N)) {
        error = "expected an array of " + std::to_string(N) + " numbers";
        return false;
    }
    for (int i = 0; i < N; ++i) {
        if (!FitsFloat(value[i])) return (error = "expected finite numbers", false);
        out[i] = value[i].get<float>();
    }
    return true;
}
}  // namespace

bool ComponentRegistry::ReadValue(glm::vec2& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    return ReadVector<2>(out, value, error);
}

bool ComponentRegistry::ReadValue(glm::vec3& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    return ReadVector<3>(out, value, error);
}

bool ComponentRegistry::ReadValue(glm::vec4& out, const Json& value, TemplateContext&, const std::string&,
                                  std::string& error) {
    // Colours may also be written as "#rrggbb" or "#rrggbbaa".
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return (error = "expected #rrggbb[aa]", false);
        unsigned long bits = std::strtoul(text.c_str() + 1, nullptr, 16);
        // Six digits carry no alpha, so the value moves up one byte and gets a full one: "#ff8000"
        // becomes 0xff8000ff, which unpacks to red 1, green 128/255, blue 0 and alpha 1.
        if (text.size() == 7) bits = (bits << 8) | 0xff;
        out = glm::vec4((bits >> 24) & 0xff, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff) / 255.0f;
        return true;
    }
    return ReadVector<4>(out, value, error);
}

// Null clears the field at once. A path leaves it as it is until the binding function writes
// through the stored address, long after this call has returned.
bool ComponentRegistry::ReadValue(SceneObject*& out, const Json& value, TemplateContext& context,
                                  const std::string& field, std::string& error) {
    if (value.is_null()) return (out = nullptr, true);
    if (!value.is_string()) return (error = "expected a path", false);
    SceneObject** target = &out;
    context.DeferReference(value.get<std::string>(), field, [target](SceneObject* object) { *target = object; });
    return true;
}

bool ComponentRegistry::ReadValue(Transform*& out, const Json& value, TemplateContext& context,
                                  const std::string& field, std::string& error) {
    if (value.is_null()) return (out = nullptr, true);
    if (!value.is_string()) return (error = "expected a path", false);
    Transform** target = &out;
    context.DeferReference(value.get<std::string>(), field,
                           [target](SceneObject* object) { *target = object ? &object->transform() : nullptr; });
    return true;
}
