/*
 * Registers the widget components with the registry, tying field names to their members. Nearly
 * all fields are bound by a member pointer alone; the animator's state lengths need a reader of
 * their own, which checks the JSON and reports errors as text. The field names are separate
 * strings, so renaming a member in C++ does not rename its field.
 */
#include "platform/widgets/WidgetTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonNumbers.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UiRect.h"

namespace {
// An image and a raw image take the same fields.
template <class T>
void ImageFields(ComponentRegistry::TypeBuilder<T> type) {
    // The type of the builder depends on T, so the template keyword is needed for the compiler to
    // read Field<...> as a template call.
    type.template Field<std::string>("sprite", &T::sprite)
        .template Field<glm::vec4>("color", &T::color)
        .template Field<float>("fillAmount", &T::fillAmount)
        .template Field<ImageFill>("fill", &T::fill)
        .template Field<float>("cornerRadius", &T::cornerRadius)
        .template Field<bool>("raycastTarget", &T::raycastTarget);
}
}  // namespace

void RegisterWidgetTypes(ComponentRegistry& registry) {
    registry.Register<UiRect>()
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("offsetMin", &UiRect::offsetMin)
        .Field("offsetMax", &UiRect::offsetMax);
    registry.Register<Canvas>().Field("sortOrder", &Canvas::sortOrder);
    registry.Register<Button>().Field("interactable", &Button::interactable);
    registry.Register<TextLabel>()
        .Field("text", &TextLabel::text)
        .Field("color", &TextLabel::color)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("bold", &TextLabel::bold)
        .Field("alignment", &TextLabel::alignment)
        .Field("shrinkToFit", &TextLabel::shrinkToFit);
    ImageFields(registry.Register<Image>());
    ImageFields(registry.Register<RawImage>());
    // Registered without fields, so only the type itself is made known.
    registry.Register<PointerEvents>();
    registry.Register<Mask>().Field("showMaskGraphic", &Mask::showMaskGraphic);
    registry.Register<TextInput>()
        .Field("text", &TextInput::text)
        .Field("placeholder", &TextInput::placeholder)
        .Field("characterLimit", &TextInput::characterLimit);
    registry.Register<Toggle>().Field("isOn", &Toggle::isOn);
    registry.Register<Slider>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value);
    registry.Register<Animator>().Field("controller", &Animator::controller).Custom(
        "stateLengths", [](Animator& animator, const nlohmann::json& value, TemplateContext&, std::string& error) {
            // The comma expression stores the message and then yields false, so error is set
            // whenever the reader fails.
            if (!value.is_object()) return (error = "expected an object of state lengths", false);
            // An entry such as "Open": 0.5 sets the length of state Open to 0.5. States not named
            // keep what they had, and those read before a bad entry stay set.
            for (auto& [state, length] : value.items()) {
                // Has to come before get<float>, which throws on a value that is not a number,
                // such as a string.
                if (!FitsFloat(length)) return (error = "state " + state + ": expected a finite number", false);
                animator.stateLengths[state] = length.get<float>();
            }
            return true;
        });
}
