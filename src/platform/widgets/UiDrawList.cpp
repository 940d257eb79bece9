/*
 * Flattens the active canvas trees into one list of items, then answers press queries and computes
 * a hash from that list. Build collects the outermost canvases in order and Visit walks each one,
 * passing down a Context with the placement and look gathered so far. Each object works on its own
 * copy of the Context, so what it changes reaches its children but not its siblings. The items
 * hold plain pointers to objects and components, so a list must not be used after those are
 * destroyed.
 */
#include "platform/widgets/UiDrawList.h"

#include <algorithm>
#include <string>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/PanelMotion.h"
#include "platform/widgets/PanelMotionFlags.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/widgets/Slider.h"
#include "platform/engine/StateHash.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"

namespace {
constexpr float kPressedShade = 0.86f;
constexpr float kDisabledAlpha = 0.5f;

// A canvas below another one is reached when Visit walks the outer canvas; taken as a root as
// well, its items would be listed twice.
bool HasCanvasAncestor(const SceneObject& object) {
    for (SceneObject* parent = object.parent(); parent; parent = parent->parent())
        if (parent->GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

// The accumulated placement p -> scale * p + translate, and the look.
struct UiDrawList::Context {
    glm::vec2 scale{1.0f};
    glm::vec2 translate{0.0f};
    Rect rect{0.0f, 0.0f, UiRect::kCanvasWidth, UiRect::kCanvasHeight};  // untransformed
    float alpha = 1.0f;
    glm::vec4 flash{0.0f};
    float shade = 1.0f;
    bool interactive = true;
    const PanelMotionFlags* flags = nullptr;  // the same for the whole list

    Rect Place(const Rect& r) const {
        return {r.x * scale.x + translate.x, r.y * scale.y + translate.y, r.width * scale.x, r.height * scale.y};
    }
    // Scales by s about the centre of rect c, then moves by offset.
    void Compose(glm::vec2 s, const Rect& c, glm::vec2 offset) {
        glm::vec2 centre{c.x + c.width * 0.5f, c.y + c.height * 0.5f};
        // The translation has to be updated first, while scale is still the outer one. With scale
        // 1, translate 0, a centre at 100, s 0.5 and no offset, translate becomes 50, and the
        // centre maps to 0.5 * 100 + 50 = 100, so it stays in place.
        translate += scale * (centre - s * centre + offset);
        scale *= s;
    }
};

void UiDrawList::Build(const Engine& engine, const PanelMotion* motion) {
    // Ends the life of item pointers handed out by TopmostAt and AreaOf, which point into this
    // vector.
    items_.clear();
    std::vector<std::pair<int, SceneObject*>> roots;
    engine.ForEachObject([&](SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        auto* canvas = object.GetComponent<Canvas>();
        if (canvas && canvas->enabled() && !HasCanvasAncestor(object)) roots.push_back({canvas->sortOrder, &object});
    });
    // Stable, so canvases with equal sortOrder keep the order in which the engine lists them.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Context top;
    top.flags = &PanelMotionFlags::Of(engine);
    for (auto& [order, root] : roots) Visit(*root, top, motion);
}

void UiDrawList::Visit(SceneObject& object, const Context& parent, const PanelMotion* motion) {
    // Checking the object's own flag is enough: Build takes only roots active in the hierarchy,
    // and the walk stops here before reaching the children of an inactive object.
    if (!object.activeSelf() || object.IsDestroyed()) return;
    Context context = parent;
    // An object without a UiRect keeps its parent's rectangle. The rectangle stays unscaled here;
    // Place applies the accumulated scale when an item is added.
    if (auto* rect = object.GetComponent<UiRect>()) context.rect = rect->CanvasRect();
    glm::vec2 ownScale{object.transform().localScale};
    if (ownScale != glm::vec2(1.0f)) context.Compose(ownScale, context.rect, glm::vec2(0.0f));
    if (auto* animator = object.GetComponent<Animator>(); animator && animator->enabled()) {
        UiMotion look = motion ? motion->MotionOf(*animator, *context.flags) : UiMotion{};
        // Without motion there is no fade to wait for: the panel is either fully there or left
        // out, as its flags want.
        if (!motion) look.visible = look.interactive = PanelMotion::WantsShown(*animator, *context.flags);
        // Leaves out the children too, so nothing in a hidden panel is drawn or can be pressed.
        if (!look.visible) return;
        // Comes after the object's own scale, so the offset is multiplied by that scale and by
        // those above it.
        context.Compose(glm::vec2(look.scale), context.rect, look.offset);
        context.alpha *= look.alpha;
        context.interactive = context.interactive && look.interactive;
        // Flashes do not add up: the strongest one wins, and on a tie the ancestor's stays.
        if (look.flash.w > context.flash.w) context.flash = look.flash;
    }
    auto add = [&](UiItemKind kind, Component* component) {
        items_.push_back({kind, &object, component, context.Place(context.rect), context.scale, context.alpha,
                          context.flash, context.shade, context.interactive});
    };
    if (auto* button = object.GetComponent<Button>()) {
        // Changes the context before the item is added, so the button's images, label and children
        // fade with it. Under a parent with alpha 0.8 they get 0.4.
        if (!button->interactable) context.alpha *= kDisabledAlpha;
        if (button->pressed && button->CanBeClicked()) context.shade *= kPressedShade;
        // The area goes in before the button's own image and children, so these lie above it in
        // hit tests; HitTest climbs from them back to the button.
        add(UiItemKind::ButtonArea, button);
    }
    for (auto& component : object.components()) {
        if (!component->enabled()) continue;
        Component* raw = component.get();
        // A component is listed once, under the first type it matches. This check is what makes
        // the later static_cast by item kind valid.
        if (dynamic_cast<Image*>(raw)) add(UiItemKind::Image, raw);
        else if (dynamic_cast<TextLabel*>(raw)) add(UiItemKind::Text, raw);
        else if (dynamic_cast<TextInput*>(raw)) add(UiItemKind::TextInput, raw);
        else if (dynamic_cast<Toggle*>(raw)) add(UiItemKind::Toggle, raw);
        else if (dynamic_cast<Slider*>(raw)) add(UiItemKind::Slider, raw);
        else if (dynamic_cast<ParticleSystem*>(raw)) add(UiItemKind::Particles, raw);
    }
    auto* mask = object.GetComponent<Mask>();
    // Both markers depend on this one pointer, so a MaskBegin always gets its MaskEnd. The
    // object's own items are already in the list and so lie outside the pair.
    Image* maskImage = mask && mask->enabled() ? object.GetComponent<Image>() : nullptr;
    if (maskImage) add(UiItemKind::MaskBegin, mask);
    for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), context, motion);
    if (maskImage) add(UiItemKind::MaskEnd, mask);
}

namespace {
// Text, particles and mask markers let a press through to what lies below them.
bool TakesRaycasts(const UiDrawItem& item) {
    return item.kind == UiItemKind::ButtonArea || item.kind == UiItemKind::TextInput ||
           item.kind == UiItemKind::Toggle || item.kind == UiItemKind::Slider ||
           (item.kind == UiItemKind::Image && static_cast<Image*>(item.component)->raycastTarget);
}
}  // namespace

const UiDrawItem* UiDrawList::TopmostAt(glm::vec2 point) const {
    // Runs backwards because later items are drawn over earlier ones. The rectangles include
    // motion, so the test follows a panel as it moves.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->interactive && it->rect.Contains(point) && TakesRaycasts(*it)) return &*it;
    return nullptr;
}

const UiDrawItem* UiDrawList::AreaOf(const Button& button) const {
    for (const UiDrawItem& item : items_)
        if (item.kind == UiItemKind::ButtonArea && item.component == &button) return &item;
    return nullptr;
}

UiHit UiDrawList::HitTest(glm::vec2 point) const {
    // Only the topmost item counts. If neither its object nor an ancestor has a widget, the press
    // is lost rather than passed to an item underneath; this is how a plain image blocks what it
    // covers.
    if (const UiDrawItem* top = TopmostAt(point)) {
        const UiDrawItem& item = *top;
        // The press goes to the nearest widget at or above what was hit.
        for (SceneObject* object = item.object; object; object = object->parent()) {
            UiHit hit;
            hit.button = object->GetComponent<Button>();
            hit.toggle = object->GetComponent<Toggle>();
            hit.slider = object->GetComponent<Slider>();
            hit.input = object->GetComponent<TextInput>();
            hit.events = object->GetComponent<PointerEvents>();
            if (!hit.button && !hit.toggle && !hit.slider && !hit.input && !hit.events) continue;
            if (hit.button && !hit.button->CanBeClicked()) {
                // A disabled button without events swallows the press; climbing further could hand
                // it to a widget that encloses the button.
                if (!hit.events) return {};
                hit.button = nullptr;  // its events still come; the button stays still
            }
            hit.object = object;
            // Gives the widget's rectangle rather than that of a child that was hit: a press on an
            // icon inside a button reports the button's area. A widget with no item of its own
            // except text keeps the rectangle of the item hit.
            hit.rect = item.rect;
            for (const UiDrawItem& own : items_)
                if (own.object == object && own.kind != UiItemKind::Text) {
                    hit.rect = own.rect;
                    break;
                }
            return hit;
        }
    }
    return {};
}

std::uint64_t UiDrawList::Hash() const {
    StateHash hasher;
    for (const UiDrawItem& item : items_) {
        hasher.Add(item.kind);
        hasher.Add(item.component);
        hasher.Add(item.rect);
        hasher.Add(item.alpha);
        hasher.Add(item.flash);
        hasher.Add(item.shade);
        // Adds what is particular to each kind. A newly drawn field has to be added here too, or a
        // change in it leaves the hash as it was.
        switch (item.kind) {
            case UiItemKind::Image: {
                auto* image = static_cast<Image*>(item.component);
                hasher.Add(image->sprite);
                hasher.Add(image->texture.get());
                // The pointer stays the same when a texture's content is replaced in place, so the
                // version is added as well; no texture counts as 0.
                hasher.Add(image->texture ? image->texture->version() : 0);
                hasher.Add(image->color);
                hasher.Add(image->fillAmount);
                hasher.Add(image->fill);
                hasher.Add(image->cornerRadius);
                break;
            }
            case UiItemKind::Text: {
                auto* label = static_cast<TextLabel*>(item.component);
                hasher.Add(label->text);
                hasher.Add(label->color);
                hasher.Add(label->fontSize);
                hasher.Add(label->bold);
                hasher.Add(label->alignment);
                hasher.Add(label->shrinkToFit);
                break;
            }
            case UiItemKind::TextInput: {
                auto* input = static_cast<TextInput*>(item.component);
                hasher.Add(input->text);
                hasher.Add(input->placeholder);
                hasher.Add(input->focused);
                break;
            }
            case UiItemKind::Toggle: hasher.Add(static_cast<Toggle*>(item.component)->isOn); break;
            case UiItemKind::Slider: {
                auto* slider = static_cast<Slider*>(item.component);
                hasher.Add(slider->value);
                hasher.Add(slider->minValue);
                hasher.Add(slider->maxValue);
                break;
            }
            case UiItemKind::Particles:
                hasher.Add(static_cast<ParticleSystem*>(item.component)->particles().size());
                break;
            case UiItemKind::MaskBegin: hasher.Add(static_cast<Mask*>(item.component)->showMaskGraphic); break;
            case UiItemKind::ButtonArea:
            case UiItemKind::MaskEnd: break;
        }
    }
    return hasher.value();
}
