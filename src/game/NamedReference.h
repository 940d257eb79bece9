/*
 * Pairs a non-owning pointer with the name its object is found by. SaveName copies the name from
 * the bound object; the Load methods go the other way through a CollectorScript, by name alone or
 * narrowed by root or ancestor, and leave an existing binding alone. Pick turns the object found
 * into the wanted pointer type.
 */
#pragma once

#include <string>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"

class CollectorScript;

// A widget held together with the name of its scene object, so layout tools
// can save the names of a component's references and bind them again by name.
// In play only Value is used.
template <class W>
class NamedReference {
public:
    NamedReference() = default;
    NamedReference(W* value) : Value(value) {}  // NOLINT: a reference is made from its widget

    std::string m_nameOfObject;
    W* Value = nullptr;

    SceneObject* sceneObject() const { return Value ? ObjectOf(*Value) : nullptr; }
    void SetActive(bool active) const {
        if (SceneObject* object = sceneObject()) object->SetActive(active);
    }
    explicit operator bool() const { return Value != nullptr; }
    // Does not check for null, unlike SetActive; test the reference as a bool before using it.
    W* operator->() const { return Value; }

    // An unbound reference saves an empty name, which the Load methods then skip.
    void SaveName() { m_nameOfObject = Value ? ObjectOf(*Value)->name() : std::string(); }
    void LoadByName(CollectorScript& collector);
    void LoadByRootChildName(CollectorScript& collector, const std::string& rootName);
    void LoadByParentChildName(CollectorScript& collector, const std::string& parentName);

private:
    // The two overloads let W be the scene object itself or a component on it.
    static SceneObject* ObjectOf(SceneObject& object) { return &object; }
    static SceneObject* ObjectOf(Component& component) { return &component.sceneObject(); }
    static W* Pick(SceneObject* object) {
        if (!object) return nullptr;
        // Chosen at compile time, so GetComponent is never instantiated for SceneObject, which is
        // no component.
        if constexpr (std::is_same_v<W, SceneObject>)
            return object;
        else
            return object->GetComponent<W>();
    }
};

using SceneObjectString = NamedReference<SceneObject>;
using ButtonString = NamedReference<Button>;
using TextString = NamedReference<TextLabel>;
using ImageString = NamedReference<Image>;
using SliderString = NamedReference<Slider>;
using ToggleString = NamedReference<Toggle>;
using InputFieldString = NamedReference<TextInput>;
using AnimatorString = NamedReference<Animator>;
template <class T>
using ScriptString = NamedReference<T>;

#include "game/CollectorScript.h"

// The Load bodies stand after the include above because they call into CollectorScript, which is
// only declared further up.
template <class W>
void NamedReference<W>::LoadByName(CollectorScript& collector) {
    if (m_nameOfObject.empty() || Value) return;
    Value = Pick(collector.GetSceneObject(m_nameOfObject));
}

template <class W>
void NamedReference<W>::LoadByRootChildName(CollectorScript& collector, const std::string& rootName) {
    if (m_nameOfObject.empty() || Value) return;
    // The first object under the right root ends the search, even if it lacks the wanted component
    // and Value stays null.
    for (SceneObject* object : collector.GetSceneObjects(m_nameOfObject))
        if (object->Root()->name() == rootName) {
            Value = Pick(object);
            return;
        }
}

template <class W>
void NamedReference<W>::LoadByParentChildName(CollectorScript& collector, const std::string& parentName) {
    if (m_nameOfObject.empty() || Value) return;
    // An ancestor at any height counts, not just the direct parent: in Panel/Row/Icon, the object
    // Icon is found with the parent name Panel as well as Row.
    for (SceneObject* object : collector.GetSceneObjects(m_nameOfObject))
        for (SceneObject* ancestor = object->parent(); ancestor; ancestor = ancestor->parent())
            if (ancestor->name() == parentName) {
                Value = Pick(object);
                return;
            }
}
