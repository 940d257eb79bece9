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
    // The field takes the keyboard (a tap on it), and gives it back with its text.
    Event<> onSelect;
    Event<const std::string&> onEndEdit;
    bool focused = false;
    void SetText(const std::string& value) {
        text = value;
        onValueChanged.Invoke(text);
    }
};
