/*
 * Finds scene objects, or a component on them, by name through plain pointers gathered by
 * Initialize, which must run before the first lookup. A single lookup that finds no object reports
 * it and returns null, while the list lookups return an empty list in silence.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/base/DLogValue.h"
#include "game/base/Manager.h"

// The registry of scene objects by name that layout tools look names up in.
// It is built while loading and destroyed once the game scene is up.
class CollectorScript : public Manager<CollectorScript, SingletonKind::AlwaysRebind> {
    TENDRELL_COMPONENT(CollectorScript)
public:
    DLogValue m_debug{"CollectorScript", false};

    void Initialize();
    void Reinitialize() { Initialize(); }

    SceneObject* GetSceneObject(const std::string& name) const;
    SceneObject* GetSceneObject(const std::string& name, const std::string& rootName, const std::string& parentName) const;
    std::vector<SceneObject*> GetSceneObjects(const std::string& name) const;
    std::vector<SceneObject*> GetSceneObjectsNameContain(const std::string& part) const;
    // Both arguments match as parts of a name, and the ancestor may be at any depth.
    std::vector<SceneObject*> FindAllWhereAnyParentIs(const std::string& propertyName, const std::string& parentName) const;

    // Null means no such object or no T on it; only the first case is reported.
    template <class T>
    T* GetSceneObject(const std::string& name) const {
        SceneObject* object = GetSceneObject(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Objects without a T are left out, so positions need not agree with the untyped list.
    template <class T>
    std::vector<T*> GetSceneObjects(const std::string& name) const {
        std::vector<T*> found;
        for (SceneObject* object : GetSceneObjects(name))
            if (T* component = object->GetComponent<T>()) found.push_back(component);
        return found;
    }

private:
    void ReportMissing() const;

    std::vector<SceneObject*> m_allSceneObjects;
    std::unordered_map<std::string, SceneObject*> m_allSceneObjectsDictionary;
};
