/*
 * Combines a component's own enabled flag with the state of its owner, which must be set before
 * these methods are called.
 */
#include "platform/engine/Component.h"

#include "platform/engine/SceneObject.h"

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->RefreshComponentState(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && !owner_->IsDestroyed(); }

bool Component::IsDestroyed() const { return owner_->IsDestroyed(); }
