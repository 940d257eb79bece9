#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ui/PanelBase.h"

class Button;
class Image;
class TextInput;
class TextLabel;

// Shown alone at the end of the first chapter: the player types the baby's name.
class BabyNamePanel : public PanelBase {
    TENDRELL_COMPONENT(BabyNamePanel)
public:
    Button* okButton = nullptr;
    TextInput* inputFieldText = nullptr;
    TextLabel* genderText = nullptr;
    Image* genderImage = nullptr;
    std::vector<std::string> genderSprites{"icons/heart", "icons/baby_bottle"};  // girl, boy

    void InitButtons() override;
    void UpdateInfo() override;
    // Where the text area of the input sits: a pivot of (0.5, 0.3) or (0.5, 0.5).
    void CaretMoveDown() { SetTextAreaPivot({0.5f, 0.3f}); }
    void CaretMoveUp() { SetTextAreaPivot({0.5f, 0.5f}); }
    void BabyNamed();
    glm::vec2 textAreaPivot() const { return textAreaPivot_; }

protected:
    void BuildLayout() override;

private:
    void SetTextAreaPivot(glm::vec2 pivot);

    glm::vec2 textAreaPivot_{0.5f, 0.5f};
    glm::vec2 textAreaAnchor_{0.0f};  // the text area's pivot point in the input field
    glm::vec2 textAreaSize_{0.0f};
};
