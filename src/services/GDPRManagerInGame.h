#pragma once

#include "game/base/Manager.h"

class SceneObject;

// Reopens the consent panel during play (from the settings panel and the
// warning banner) and applies a new decision.
class GDPRManagerInGame : public Manager<GDPRManagerInGame, SingletonKind::BindOnly> {
    TENDRELL_COMPONENT(GDPRManagerInGame)
public:
    SceneObject* gdprPanel = nullptr;

    void GDPRAccept();
    void GDPRNotAccept();
    // Shows the panel at its settings page.
    void OpenGDPRSettings();

private:
    void HidePanel();
};
