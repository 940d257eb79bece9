#pragma once

#include <memory>
#include <string>

class Animator;
class Button;
class Image;
class TextLabel;

// The widget operations that all interface code uses: show and hide through
// the "IsShow" flag, named flags and triggers, texts, sprites and fills.
class GenericUI {
public:
    static void Show(Animator& animator);
    static void Hide(Animator& animator);
    static void PlayAnim(Animator& animator, const std::string& animName);
    static void PlayAnim(Animator& animator, const std::string& animName, bool value);
    static void StopAnim(Animator& animator, const std::string& animName);
    static void TriggerAnim(Animator& animator, const std::string& animName);
    static void ShowToggle(Animator& animator);
    static void NameToggle(Animator& animator, const std::string& name);

    static void ChangeText(TextLabel& text, const std::string& value);
    // `value` is a decimal number, shown in the short notation ("12.3k").
    static void ChangeTextFormat(TextLabel& text, const std::string& value, const std::string& additional);
    static void ChangeTextFormat(TextLabel& text, const std::string& value, const std::string& perfix,
                                 const std::string& posfix);
    static void UpdateFillAmount(Image& fill, float procent);
    static void SetSprite(Image& image, const std::string& sprite);

    // Disables the button component and enables it again after `seconds` of
    // game time, unless the owner that holds `alive` is gone by then.
    static void LockButton(Button& button, float seconds, std::weak_ptr<bool> alive);

    // A decimal text in the short notation with whole numbers: "12345" -> "12.3k".
    static std::string ShortNumber(const std::string& value);
};
