#pragma once

#include "game/base/Manager.h"

class LocalizationStaticText;
class SettingsPanel;

// Publishes the settings panel and the static-text localizer as the global
// instances other code reaches them by.
class Instancer : public Manager<Instancer, SingletonKind::StandardLogged> {
    TENDRELL_COMPONENT(Instancer)
public:
    SettingsPanel* settingsPanel = nullptr;
    LocalizationStaticText* locStaticText = nullptr;

    void Initialize();
    // Releases what nothing references any more; the game never calls it.
    void GCC() {}
};
