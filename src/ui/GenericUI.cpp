/*
 * Thin static wrappers over the widgets, holding no state of their own. The animation calls set
 * flags or triggers by name and leave the motion to the Animator; a flag set by PlayAnim stays set
 * until it is cleared. Number texts all pass through ShortNumber, and LockButton is the one call
 * whose effect finishes later.
 */
#include "ui/GenericUI.h"

#include <cstdlib>

#include "game/base/CoroutineActions.h"
#include "game/base/Utility.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"

namespace {
constexpr const char* kShow = "IsShow";
}  // namespace

void GenericUI::Show(Animator& animator) { animator.SetBool(kShow, true); }
void GenericUI::Hide(Animator& animator) { animator.SetBool(kShow, false); }
void GenericUI::PlayAnim(Animator& animator, const std::string& animName) { animator.SetBool(animName, true); }
void GenericUI::PlayAnim(Animator& animator, const std::string& animName, bool value) { animator.SetBool(animName, value); }
void GenericUI::StopAnim(Animator& animator, const std::string& animName) { animator.SetBool(animName, false); }
void GenericUI::TriggerAnim(Animator& animator, const std::string& animName) { animator.SetTrigger(animName); }
void GenericUI::ShowToggle(Animator& animator) { NameToggle(animator, kShow); }
// Reads the flag and writes its opposite, so two toggles in a row cancel out.
void GenericUI::NameToggle(Animator& animator, const std::string& name) { animator.SetBool(name, !animator.GetBool(name)); }

void GenericUI::ChangeText(TextLabel& text, const std::string& value) { text.text = value; }

std::string GenericUI::ShortNumber(const std::string& value) {
    // strtod reads the leading number and gives 0 for text that has none, so an empty string is
    // formatted as zero.
    return Utility::FormatK(std::strtod(value.c_str(), nullptr), "N0", 1000, 1000, false, true);
}

void GenericUI::ChangeTextFormat(TextLabel& text, const std::string& value, const std::string& additional) {
    text.text = ShortNumber(value) + additional;
}

void GenericUI::ChangeTextFormat(TextLabel& text, const std::string& value, const std::string& perfix,
                                 const std::string& posfix) {
    text.text = perfix + ShortNumber(value) + posfix;
}

void GenericUI::UpdateFillAmount(Image& fill, float procent) { fill.fillAmount = procent; }
void GenericUI::SetSprite(Image& image, const std::string& sprite) { image.sprite = sprite; }

void GenericUI::LockButton(Button& button, float seconds, std::weak_ptr<bool> alive) {
    button.SetEnabled(false);
    // The button is held by reference, so it must live as long as the owner of the token. The weak
    // pointer does not prolong that life; it is tested before the button is touched, and an empty
    // one counts as expired and leaves the button disabled.
    CoroutineActions::ExecuteAction(seconds, [&button, alive = std::move(alive)] {
        if (!alive.expired()) button.SetEnabled(true);
    });
}
