/*
 * Describes component types at run time, so that a type can be created by name and its fields set
 * from JSON. Register adds a type and returns a TypeBuilder, whose Field and Custom calls store a
 * reader under each field name. A caller gets the TypeInfo from Find, calls create, and passes the
 * new component to the readers with the TemplateContext of the tree being built. References wait
 * in that context until ResolveReferences is called, which must happen after the tree exists.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

// What a field reader gets while a template is built: where it is, and a way
// to bind a reference to another object of the same tree once it exists.
class TemplateContext {
public:
    TemplateContext(std::string file, SceneObject* root) : file_(std::move(file)), root_(root) {}

    const std::string& file() const { return file_; }
    // Paths are relative to the template root: "." is the root itself,
    // "Set/Door" a descendant. In a scene file the first part names a root.
    void DeferReference(std::string path, std::string field, std::function<void(SceneObject*)> bind);
    // Needed before ResolveReferences when the constructor was given no root and there are no
    // scene roots; otherwise no path resolves.
    void SetRoot(SceneObject* root) { root_ = root; }
    // Replaces the earlier list. Once it is not empty, paths start with a root's name and root_ is
    // no longer used.
    void AddSceneRoots(const std::vector<SceneObject*>& roots) { sceneRoots_ = roots; }
    bool ResolveReferences(std::string& error);

private:
    SceneObject* Resolve(const std::string& path) const;

    struct Pending {
        std::string path;
        // Kept for the message when the path leads nowhere.
        std::string field;
        std::function<void(SceneObject*)> bind;
    };
    std::string file_;
    SceneObject* root_;
    std::vector<SceneObject*> sceneRoots_;
    std::vector<Pending> pending_;
};

// Component types by name, with the fields a template may set on each.
class ComponentRegistry {
public:
    using Json = nlohmann::json;
    // Returns false with an error message when the value does not fit.
    using FieldReader = std::function<bool(Component&, const Json&, TemplateContext&, std::string& error)>;

    struct TypeInfo {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        // std::less<> allows a lookup by string_view without building a string.
        std::map<std::string, FieldReader, std::less<>> fields;
    };

    // Holds a reference to the registry's own entry, so chained calls change it in place.
    // Registering other types does not move that entry, but the builder must not outlive the
    // registry.
    template <class T>
    class TypeBuilder {
    public:
        explicit TypeBuilder(TypeInfo& info) : info_(info) {}

        // M follows from the member, so the compiler picks the ReadValue overload, and a type
        // without one does not compile. The cast to T is unchecked: the reader must be given a
        // component of the type it was registered for. Repeating a name replaces its reader.
        template <class M>
        TypeBuilder& Field(const std::string& name, M T::*member) {
            info_.fields[name] = [member, name](Component& component, const Json& value, TemplateContext& context,
                                                std::string& error) {
                return ReadValue(static_cast<T&>(component).*member, value, context, name, error);
            };
            return *this;
        }
        // For a field that does not map to one member: the reader converts the value and sets
        // error itself. It is not told the field name, so it must supply that to DeferReference on
        // its own.
        TypeBuilder& Custom(const std::string& name,
                            std::function<bool(T&, const Json&, TemplateContext&, std::string&)> reader) {
            info_.fields[name] = [reader](Component& component, const Json& value, TemplateContext& context,
                                          std::string& error) {
                return reader(static_cast<T&>(component), value, context, error);
            };
            return *this;
        }

    private:
        TypeInfo& info_;
    };

    // T needs a kTypeName and a default constructor. Registering a type again renews create but
    // keeps the fields it already has.
    template <class T>
    TypeBuilder<T> Register() {
        TypeInfo& info = types_[std::string(T::kTypeName)];
        info.name = std::string(T::kTypeName);
        info.create = [] { return std::make_unique<T>(); };
        return TypeBuilder<T>(info);
    }
    const TypeInfo* Find(std::string_view name) const;

    // Value readers for the field types templates use.
    static bool ReadValue(bool& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(int& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(float& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(double& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(std::string& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(glm::vec2& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(glm::vec3& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(glm::vec4& out, const Json& value, TemplateContext&, const std::string&, std::string& error);
    static bool ReadValue(SceneObject*& out, const Json& value, TemplateContext& context, const std::string& field,
                          std::string& error);
    static bool ReadValue(Transform*& out, const Json& value, TemplateContext& context, const std::string& field,
                          std::string& error);

    // Stores the result of GetComponent for the object at the path. ResolveReferences reports a
    // path without an object, but not an object that lacks a C.
    template <class C>
        requires std::is_base_of_v<Component, C>
    static bool ReadValue(C*& out, const Json& value, TemplateContext& context, const std::string& field,
                          std::string& error) {
        if (value.is_null()) return (out = nullptr, true);
        if (!value.is_string()) return (error = "expected a path", false);
        C** target = &out;
        context.DeferReference(value.get<std::string>(), field, [target](SceneObject* object) {
            *target = object ? object->GetComponent<C>() : nullptr;
        });
        return true;
    }

    // Enums are written in JSON as their number, not their name.
    template <class E>
        requires std::is_enum_v<E>
    static bool ReadValue(E& out, const Json& value, TemplateContext&, const std::string&, std::string& error) {
        if (!value.is_number_integer()) return (error = "expected an integer", false);
        out = static_cast<E>(value.get<int>());
        return true;
    }

    template <class V>
    static bool ReadValue(std::vector<V>& out, const Json& value, TemplateContext& context, const std::string& field,
                          std::string& error) {
        if (!value.is_array()) return (error = "expected an array", false);
        // All elements are made before the first is read, because a reference reader keeps the
        // address of out[i] and growing the vector would move it. For the same reason the vector
        // must keep its size until references are resolved.
        out.assign(value.size(), V{});
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!ReadValue(out[i], value[i], context, field, error)) return false;
        return true;
    }

private:
    std::map<std::string, TypeInfo, std::less<>> types_;
};
