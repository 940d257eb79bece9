/*
 * Writes colour-tagged lines to the log and keeps a list of registered DLogValue switches. A value
 * enters the list through Register or RegisterAuto and leaves it in its destructor; the frame step
 * also drops auto values whose component is gone. The list holds plain addresses, so a value must
 * leave it before its memory goes. Printing reads the switch passed in and does not look at the
 * list, while DStack collects names only between GenerateStackTrace and the next late phase.
 */
#include "game/base/DLog.h"

#include <algorithm>

void DLogValue::Register(const std::string& registeredName) {
    // A name given at construction wins; registeredName only fills an empty one.
    if (name.empty()) name = registeredName;
    DLog::Add(*this);
}

void DLogValue::RegisterAuto(Component& component) {
    m_isAuto = true;
    m_linkedComponent = &component;
    nameOfComponent = component.sceneObject().name();
    typeName = std::string(component.TypeName());
    // A component of type Door on the object Gate is listed as "Script:Door Gate".
    name = "Script:" + typeName + " " + nameOfComponent;
    DLog::Add(*this);
}

void DLogValue::Unregister() { DLog::Remove(*this); }

DLogValue::~DLogValue() {
    // The list is reached through the engine's DLog instance, so a value that outlives the engine
    // skips the removal.
    if (Engine::HasCurrent()) Unregister();
}

// Components are compared exactly, so a colour that equals none of the constants comes out as
// black, as does magenta where it is not allowed.
std::string DLog::ColorName(const glm::vec4& color, bool allowMagenta) {
    if (color == black) return "black";
    if (allowMagenta && color == magenta) return "magenta";
    if (color == yellow) return "yellow";
    if (color == red) return "red";
    if (color == green) return "green";
    if (color == blue) return "blue";
    return "black";
}

void DLog::DPrintAutoColor(const std::string& text, const glm::vec4& color) {
    Log::Info("<color=" + ColorName(color, true) + ">" + text + "</color>");
}

void DLog::DPrintAutoColor(const std::string& text, const glm::vec4& color, const DLogValue& dlogvalue) {
    if (!dlogvalue.debug) return;
    if (!dlogvalue.IsAuto()) Log::Info("<color=red>This component isn't auto</color>");
    Log::Info("<color=" + ColorName(color, false) + ">" + dlogvalue.TypeName() + ":" + text + "</color>");
}

void DLog::DPrint(const std::string& text, const std::string& color, const DLogValue& dlogvalue) {
    if (!dlogvalue.debug) return;
    Log::Info("<color=" + color + ">" + text + "</color>");
}

void DLog::DPrintTyped(std::string_view type, const std::string& text, const std::string& color,
                       const DLogValue& dlogvalue) {
    DPrint(std::string(type) + ":" + text, color, dlogvalue);
}

void DLog::DPrintAuto(const std::string& text, const std::string& color, const DLogValue& dlogvalue) {
    if (!dlogvalue.debug) return;
    // The notice does not stop the line, which follows with an empty type name.
    if (!dlogvalue.IsAuto()) Log::Info("<color=red>This component isn't auto</color>");
    Log::Info("<color=" + color + ">" + dlogvalue.TypeName() + ":" + text + "</color>");
}

void DLog::DCheckInitialization(const void* anything, const std::string& name, bool isOn) {
    if (!isOn) return;
    if (anything)
        Log::Info("<color=grey>" + name + " initialization success</color>");
    else
        Log::Info("<color=red>" + name + " initialization failed</color>");
}

void DLog::GenerateStackTrace() {
    m_stackTrace.clear();
    m_isGenerateStackActive = true;
}

void DLog::DStack(const std::string& name, const std::string& callerFilePath) {
    // Testing HasInstance first keeps a mere trace call from binding a DLog.
    DLog* log = HasInstance() ? Instance() : nullptr;
    if (!log || !log->m_isGenerateStackActive || name.empty()) return;
    // Either separator ends the folder part: "src/base/Door.cpp" with the name Open is stored as
    // "Door.cpp Open".
    std::size_t cut = callerFilePath.find_last_of("\\/");
    std::string file = cut == std::string::npos ? callerFilePath : callerFilePath.substr(cut + 1);
    log->m_stackTrace.push_back(file + " " + name);
}

void DLog::Add(DLogValue& value) {
    DLog* log = Instance();
    if (!log) return;
    if (!Contains(value)) log->m_scriptsToDebug.push_back(&value);
}

void DLog::Remove(DLogValue& value) {
    if (!HasInstance()) return;
    std::erase(Get().m_scriptsToDebug, &value);
}

bool DLog::Contains(const DLogValue& value) {
    if (!HasInstance()) return false;
    auto& list = Get().m_scriptsToDebug;
    return std::find(list.begin(), list.end(), &value) != list.end();
}

void DLog::OnFrame() {
    m_internalTimer -= Engine::Current().clock().deltaTime();
    // The countdown runs on while the list is empty, so a value added after a long gap can be
    // checked on the next frame.
    if (m_internalTimer >= 0.0f || m_scriptsToDebug.empty()) return;
    m_internalTimer = m_internalTime;
    // Values whose component has been destroyed are dropped.
    std::erase_if(m_scriptsToDebug, [](DLogValue* value) {
        return value->IsAuto() && (!value->m_linkedComponent || value->m_linkedComponent->IsDestroyed());
    });
}

void DLog::Destroyed() { m_scriptsToDebug.clear(); }
