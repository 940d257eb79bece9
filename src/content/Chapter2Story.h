#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Animator;
class Button;
class TextLabel;

// The talk of the second chapter: its lines one at a time (speaker and text
// are entry names of the text table, so the chapter speaks every language),
// then the closing panel, whose button takes the player back home.
class Chapter2Story : public Component {
    TENDRELL_COMPONENT(Chapter2Story)
public:
    static constexpr const char* kHomeScene = "Main1";

    std::vector<std::string> speakers;  // entry names; "ANNA" is the heroine
    std::vector<std::string> lines;     // entry names, one per speaker
    TextLabel* speakerText = nullptr;
    TextLabel* lineText = nullptr;
    Button* nextButton = nullptr;
    Animator* talkPanel = nullptr;
    Animator* endPanel = nullptr;
    Button* homeButton = nullptr;

    int lineIndex() const { return index_; }
    bool finished() const { return index_ >= static_cast<int>(lines.size()); }

protected:
    void OnFirstFrame() override;

private:
    void ShowLine();
    void GoHome();
    static std::string Text(const std::string& entry);

    int index_ = 0;
};
