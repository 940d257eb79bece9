/*
 * Answers name lookups from a snapshot of the scene objects taken by Initialize, so objects made
 * later are unknown until it runs again. The list keeps the objects in the order visited, and the
 * map one object per name, under the name it had then; lookups over the list compare current
 * names. Both skip objects that report themselves destroyed, so the pointers must still be valid
 * to ask.
 */
#include "game/CollectorScript.h"

#include "game/base/DLog.h"

void CollectorScript::Initialize() {
    m_debug.RegisterAuto(*this);
    m_allSceneObjects.clear();
    m_allSceneObjectsDictionary.clear();
    Engine::Current().ForEachObject([this](SceneObject& object) {
        m_allSceneObjects.push_back(&object);
        // emplace leaves an existing entry alone, so the first object visited under a name wins.
        m_allSceneObjectsDictionary.emplace(object.name(), &object);
    });
    DLog::DPrint("CollectorScript is Initialized", "grey", m_debug);
    SetEnabled(true);
}

void CollectorScript::ReportMissing() const {
    DLog::DPrintRed("Probably you must Re-initialize Collector through context menu", m_debug);
}

SceneObject* CollectorScript::GetSceneObject(const std::string& name) const {
    auto it = m_allSceneObjectsDictionary.find(name);
    if (it != m_allSceneObjectsDictionary.end() && !it->second->IsDestroyed()) return it->second;
    ReportMissing();
    return nullptr;
}

SceneObject* CollectorScript::GetSceneObject(const std::string& name, const std::string& rootName,
                                             const std::string& parentName) const {
    for (SceneObject* object : m_allSceneObjects) {
        if (object->IsDestroyed() || object->name() != name) continue;
        // rootName is the top of the tree and parentName the direct parent, so an object without a
        // parent never matches.
        if (object->Root()->name() == rootName && object->parent() && object->parent()->name() == parentName)
            return object;
    }
    ReportMissing();
    return nullptr;
}

std::vector<SceneObject*> CollectorScript::GetSceneObjects(const std::string& name) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : m_allSceneObjects)
        if (!object->IsDestroyed() && object->name() == name) found.push_back(object);
    return found;
}

std::vector<SceneObject*> CollectorScript::GetSceneObjectsNameContain(const std::string& part) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : m_allSceneObjects)
        if (!object->IsDestroyed() && object->name().find(part) != std::string::npos) found.push_back(object);
    return found;
}

std::vector<SceneObject*> CollectorScript::FindAllWhereAnyParentIs(const std::string& propertyName,
                                                                    const std::string& parentName) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : GetSceneObjectsNameContain(propertyName)) {
        // Without a parent name there is no filter, so objects that have no parent are kept too.
        if (parentName.empty()) {
            found.push_back(object);
            continue;
        }
        // The walk starts at the parent, so the object's own name does not count, and it stops at
        // the first match, so the object is added once.
        for (SceneObject* ancestor = object->parent(); ancestor; ancestor = ancestor->parent())
            if (ancestor->name().find(parentName) != std::string::npos) {
                found.push_back(object);
                break;
            }
    }
    return found;
}
