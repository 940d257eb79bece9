/*
 * Declares the coloured log together with the registry of its switches. The print functions are
 * static, and those that take a DLogValue write only while its debug flag is set; the shorthands
 * named after a colour all end in DPrint. The instance holds what outlasts a call: the registered
 * values, the timer that paces their clean-up and the trace being collected.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/base/DLogValue.h"
#include "game/base/Manager.h"

// The coloured debug log: every line is wrapped in "<color=NAME>...</color>"
// and written to the game's log. Managers write through it only while their
// own debug switch is on.
class DLog : public Manager<DLog, SingletonKind::AlwaysRebind> {
    TENDRELL_COMPONENT(DLog)
public:
    // ColorName matches these by exact comparison, so pass the constants themselves rather than
    // near values.
    static inline const glm::vec4 black{0, 0, 0, 1};
    static inline const glm::vec4 magenta{1, 0, 1, 1};
    static inline const glm::vec4 yellow{1, 0.92156863f, 0.015686275f, 1};
    static inline const glm::vec4 red{1, 0, 0, 1};
    static inline const glm::vec4 green{0, 1, 0, 1};
    static inline const glm::vec4 blue{0, 0, 1, 1};

    static void DPrintAutoColor(const std::string& text, const glm::vec4& color);
    static void DPrintAutoColor(const std::string& text, const glm::vec4& color, const DLogValue& dlogvalue);
    static void DPrint(const std::string& text, const std::string& color, const DLogValue& dlogvalue);
    static void DPrintBlack(const std::string& text, const DLogValue& dlogvalue) { DPrint(text, "black", dlogvalue); }
    static void DPrintRed(const std::string& text, const DLogValue& dlogvalue) { DPrint(text, "red", dlogvalue); }
    static void DPrintBlue(const std::string& text, const DLogValue& dlogvalue) { DPrint(text, "blue", dlogvalue); }
    static void DPrintYellow(const std::string& text, const DLogValue& dlogvalue) { DPrint(text, "yellow", dlogvalue); }
    static void DPrintGreen(const std::string& text, const DLogValue& dlogvalue) { DPrint(text, "green", dlogvalue); }
    static void DPrintTyped(std::string_view type, const std::string& text, const std::string& color,
                            const DLogValue& dlogvalue);
    static void DPrintAuto(const std::string& text, const std::string& color, const DLogValue& dlogvalue);
    // Tests the pointer for null and nothing more; with isOn false it writes nothing.
    static void DCheckInitialization(const void* anything, const std::string& name, bool isOn);

    void GenerateStackTrace();
    static void DStack(const std::string& name, const std::string& callerFilePath);
    static std::string Last(const std::vector<std::string>& parts) { return parts.empty() ? "" : parts.back(); }

    static void Add(DLogValue& value);
    static void Remove(DLogValue& value);
    static bool Contains(const DLogValue& value);

    // Borrowed addresses, not owned; Add keeps out duplicates and Remove takes a value off.
    std::vector<DLogValue*> m_scriptsToDebug;
    // Clock seconds between two clean-ups; OnFrame refills the timer below from it.
    float m_internalTime = 1.0f;
    float m_internalTimer = 1.0f;
    bool m_isGenerateStackActive = false;
    std::vector<std::string> m_stackTrace;

    // Manager runs this at each binding, so a rebound DLog is enabled again.
    void Initialize() { SetEnabled(true); }

protected:
    void OnFrame() override;
    // Ends a running capture in the late phase; m_stackTrace keeps its lines until the next
    // GenerateStackTrace clears them.
    void OnLateFrame() override { m_isGenerateStackActive = false; }
    void Destroyed() override;

private:
    static std::string ColorName(const glm::vec4& color, bool allowMagenta);
};
