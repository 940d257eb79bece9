/*
 * Makes a tap on the object's Button open url as it is at that moment; an empty address opens
 * nothing.
 */
#include "services/GoToWebButton.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"

void GoToWebButton::OnCreate() {
    if (auto* button = sceneObject().GetComponent<Button>()) button->onClick.AddListener([this] { GoToWeb(url); });
}

void GoToWebButton::GoToWeb(const std::string& address) {
    if (!address.empty()) Engine::Current().device().OpenUrl(address);
}
