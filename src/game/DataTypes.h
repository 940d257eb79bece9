/*
 * Builds scene object names from the field names of a component, and runs one operation over each
 * reference the component lists: saving its name, looking it up by name through a collector, or
 * renaming its object after the field. The component's ForEachReference decides what is reached,
 * so a field it leaves out is untouched by all three.
 */
#pragma once

#include <cctype>
#include <string>

#include "game/NamedReference.h"
#include "platform/engine/Log.h"

// Layout-time tools over the named references of a component. A component
// lists its references with ForEachReference(visitor), the visitor taking the
// field's name and the reference.
class DataTypes {
public:
    // "m_nextLevelButton" -> "NextLevelButton"; "_close" + "List" -> "CloseList".
    static std::string ObjectNameFromField(std::string fieldName, const std::string& forListOnly = "") {
        if (fieldName.rfind("m_", 0) == 0) fieldName.erase(0, 2);
        fieldName += forListOnly;
        if (!fieldName.empty() && fieldName[0] == '_') fieldName.erase(0, 1);
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        if (!fieldName.empty()) fieldName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(fieldName[0])));
        return fieldName;
    }

    template <class C>
    static void GetNamesAll(C& component) {
        component.ForEachReference([](const std::string&, auto& reference) { reference.SaveName(); });
    }
    template <class C>
    static void FindByNamesAll(C& component, CollectorScript& collector) {
        component.ForEachReference([&](const std::string&, auto& reference) { reference.LoadByName(collector); });
    }
    template <class C>
    static void RenameObjectsLikeScriptNames(C& component, CollectorScript& collector, const std::string& forListOnly) {
        component.ForEachReference([&](const std::string& field, auto& reference) {
            // A reference bound to no object has nothing to rename and keeps its stored name.
            if (!reference.sceneObject()) return;
            std::string name = ObjectNameFromField(field, forListOnly);
            Log::Info(name);
            reference.sceneObject()->SetName(name);
            // The stored name has to match the object's new name before LoadByName looks it up
            // again.
            reference.m_nameOfObject = name;
            reference.LoadByName(collector);
        });
    }
};
