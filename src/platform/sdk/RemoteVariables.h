#pragma once

#include <string>

#include "platform/engine/Event.h"

// The variable service of the ad-mediation SDK: remote values by key, as
// text. LoadVariables starts a fetch; variablesUpdated fires on the main
// thread, on a later frame, each time a fetch has delivered values.
class RemoteVariables {
public:
    virtual ~RemoteVariables() = default;

    virtual void LoadVariables() = 0;
    // The remote value of key, or fallback when the service has none.
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;

    Event<> variablesUpdated;
};
