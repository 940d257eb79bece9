/*
 * Holds one log switch with the names it is listed under, and takes itself off DLog's list when
 * destroyed.
 */
#pragma once

#include <string>

class Component;

// A per-component log switch: lines written through it appear only while
// `debug` is set.
class DLogValue {
public:
    DLogValue(std::string scriptName, bool defaultDebugValue) : name(std::move(scriptName)), debug(defaultDebugValue) {}
    ~DLogValue();

    std::string name;
    bool debug = false;
    // Set by RegisterAuto and not owned; DLog drops an auto value once this is null or destroyed.
    Component* m_linkedComponent = nullptr;

    void Register(const std::string& registeredName);
    void RegisterAuto(Component& component);
    void Unregister();
    bool IsAuto() const { return m_isAuto; }
    const std::string& NameOfComponent() const { return nameOfComponent; }
    const std::string& TypeName() const { return typeName; }

private:
    bool m_isAuto = false;
    std::string nameOfComponent;
    std::string typeName;
};
