#include "game/MyDontDestroy.h"

#include "platform/Engine.h"

void MyDontDestroy::OnCreate() {
    if (sceneObject().parent()) sceneObject().SetParent(nullptr);
    Engine::Current().DontDestroyOnLoad(sceneObject());
}
