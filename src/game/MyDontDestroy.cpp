/*
 * Detaches its object from any parent before marking it to outlive scenes.
 */
#include "game/MyDontDestroy.h"

#include "platform/engine/Engine.h"

void MyDontDestroy::OnCreate() {
    if (sceneObject().parent()) sceneObject().SetParent(nullptr);
    Engine::Current().DontDestroyOnLoad(sceneObject());
}
