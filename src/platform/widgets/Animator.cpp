/*
 * Stores animation parameters and triggers by name and answers queries about them. Parameters keep
 * the type they were written with and are converted on reading, while triggers live in their own
 * map with the time they were set. Looking up an absent name yields a default and inserts nothing.
 */
#include "platform/widgets/Animator.h"

#include <sstream>

#include "platform/engine/Engine.h"

namespace {
// Converts whichever type is stored to T, so an int 3 reads as true and a float 2.9 as the int 2;
// an absent name gives false or zero.
template <class T>
T Read(const std::map<std::string, Animator::Value>& parameters, const std::string& name) {
    auto it = parameters.find(name);
    if (it == parameters.end()) return T{};
    return std::visit([](auto value) { return static_cast<T>(value); }, it->second);
}
}  // namespace

bool Animator::GetBool(const std::string& name) const { return Read<bool>(parameters_, name); }
int Animator::GetInteger(const std::string& name) const { return Read<int>(parameters_, name); }
float Animator::GetFloat(const std::string& name) const { return Read<float>(parameters_, name); }

// Setting a trigger that is still set replaces its time.
void Animator::SetTrigger(const std::string& name) { triggers_[name] = Engine::Current().clock().unscaledTime(); }

double Animator::TriggerTime(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? -1.0 : it->second;
}

void Animator::Play(const std::string& state) { currentState_ = state; }

float Animator::currentStateLength() const {
    auto it = stateLengths.find(currentState_);
    return it == stateLengths.end() ? 0.0f : it->second;
}

std::string Animator::ParameterText(const std::string& name) const {
    auto it = parameters_.find(name);
    // Triggers are consulted only when no parameter has the name, so a parameter hides a trigger
    // of the same name.
    if (it == parameters_.end()) return IsTriggerSet(name) ? "true" : "";
    std::ostringstream text;
    std::visit(
        [&text](auto value) {
            // Without this branch the stream would print a bool as 1 or 0.
            if constexpr (std::is_same_v<decltype(value), bool>)
                text << (value ? "true" : "false");
            else
                text << value;
        },
        it->second);
    return text.str();
}
