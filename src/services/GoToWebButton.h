#pragma once

#include <string>

#include "platform/engine/Component.h"

// A button that opens its web page in the device's browser.
class GoToWebButton : public Component {
    TENDRELL_COMPONENT(GoToWebButton)
public:
    std::string url;

    void GoToWeb(const std::string& address);

protected:
    void OnCreate() override;
};
