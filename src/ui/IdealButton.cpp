/*
 * Passes the object's pointer and selection events on to this component's own event lists, each
 * while its switch is on.
 */
#include "ui/IdealButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/widgets/PointerEvents.h"

namespace {
// The switch and target are captured by reference, so flipping a switch later takes effect at the
// next event. Both must live as long as the source event.
void Forward(Event<>& from, const bool& on, const Event<>& to) {
    from.AddListener([&on, &to] {
        if (on) to.Invoke();
    });
}
}  // namespace

void IdealButton::OnCreate() {
    auto* events = sceneObject().GetComponent<PointerEvents>();
    if (!events) events = sceneObject().AddComponent<PointerEvents>();
    // Both live on this object and go with it.
    Forward(events->onPointerClick, isPointerClick, OnPointerClickEvent);
    Forward(events->onSubmit, isSubmit, OnSubmitEvent);
    Forward(events->onPointerDown, isPointerDown, OnPointerDownEvent);
    Forward(events->onPointerUp, isPointerUp, OnPointerUpEvent);
    Forward(events->onPointerEnter, isPointerEnter, OnPointerEnterEvent);
    Forward(events->onPointerExit, isPointerExit, OnPointerExitEvent);
    Forward(events->onSelect, isSelect, OnSelectEvent);
    Forward(events->onDeselect, isDeselect, OnDeselectEvent);
}
