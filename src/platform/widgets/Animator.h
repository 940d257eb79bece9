#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/engine/Component.h"

// Animation parameters of an object. Game code writes flags ("IsShow"),
// numbers and triggers; the renderer turns them into motion. A trigger stays
// set until something consumes it.
class Animator : public Component {
    TENDRELL_COMPONENT(Animator)
public:
    using Value = std::variant<bool, int, float>;

    std::string controller;  // the animation set in use
    std::map<std::string, float> stateLengths;  // seconds per state, as authored

    void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
    void SetInteger(const std::string& name, int value) { parameters_[name] = value; }
    void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return parameters_.count(name) > 0; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    // Unscaled time the trigger was set, or a negative number when it is not set.
    double TriggerTime(const std::string& name) const;
    bool ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

    void Play(const std::string& state);
    const std::string& currentState() const { return currentState_; }
    float currentStateLength() const;
    // The parameter as text: "true", "3", "0.5", or "" when absent.
    std::string ParameterText(const std::string& name) const;
    const std::map<std::string, Value>& parameters() const { return parameters_; }
    // Makes the animation set re-read the object's bones after they were renamed.
    void Rebind() { ++bindingVersion_; }
    int bindingVersion() const { return bindingVersion_; }

private:
    std::map<std::string, Value> parameters_;
    std::map<std::string, double> triggers_;
    std::string currentState_ = "Idle";
    int bindingVersion_ = 0;
};
