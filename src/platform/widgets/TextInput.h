#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class TextInput : public Component {
    TENDRELL_COMPONENT(TextInput)
public:
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0: none
    Event<const std::string&> onValueChanged;
    bool focused = false;
    void SetText(const std::string& value) {
        text = value;
        onValueChanged.Invoke(text);
    }
};
