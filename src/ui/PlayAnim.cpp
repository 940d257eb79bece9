#include "ui/PlayAnim.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/PointerEvents.h"

void PlayAnim::OnFirstFrame() {
    SceneObject& object = sceneObject();
    auto* animator = object.GetComponent<Animator>();
    if (!animator) {
        Log::Warning("PlayAnim on " + object.name() + " has no animation controller to trigger");
        return;
    }
    auto* events = object.GetComponent<PointerEvents>();
    if (!events) events = object.AddComponent<PointerEvents>();
    // The animator lives on the same object as the events, so it outlives the listener.
    events->onPointerClick.AddListener([animator, name = parameterName] { animator->SetTrigger(name); });
}
