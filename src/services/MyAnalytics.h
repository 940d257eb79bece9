#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "services/AnalyticsParameters.h"
#include "services/GPGevent.h"

// Wraps the analytics service: starts it at the first frame, sends
// "game_start" 3 seconds later and "game_end" whenever the app goes to the
// background, and sends every named game event with the standard parameters.
// Events are dropped while the service is not initialised or before this
// component's first frame; the parameter log lines are written regardless.
class MyAnalytics : public Component {
    TENDRELL_COMPONENT(MyAnalytics)
public:
    static constexpr float kGameStartDelay = 3.0f;

    // Set at the first frame; none before that.
    static MyAnalytics* Instance();

    static void LogEvent(GPGevent event);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const AnalyticsParameters& parameters);

    // Where the standard parameters of every event come from (the progress
    // model), for the current engine. Without a source events carry only
    // their own parameters.
    static void SetStandardParametersSource(std::function<AnalyticsParameters()> source);

protected:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    static void Send(const std::string& name, const AnalyticsParameters& parameters);
    static AnalyticsParameters Standard();
    static void ActivateOrInitialize();
};
