#pragma once

#include "game/base/Manager.h"

class Button;

// A small banner over play that stays while consent is declined; tapping it
// opens the consent settings.
class GDPRWarningBanner : public Manager<GDPRWarningBanner, SingletonKind::AlwaysInitialize> {
    TENDRELL_COMPONENT(GDPRWarningBanner)
public:
    Button* openGDPRsettingsButton = nullptr;

    void Initialize();
    // Shown exactly while "GDPR_accepted" is -1.
    void UpdateState();
    void OpenGDPRSettings();

private:
    SceneObject* Banner() const;
};
