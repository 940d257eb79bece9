/*
 * Deactivates the object that carries it; the object is not destroyed.
 */
#include "ui/ObjectOff.h"

#include "platform/engine/SceneObject.h"

void ObjectOff::Off() { sceneObject().SetActive(false); }
