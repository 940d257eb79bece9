#include "services/GDPRWarningBanner.h"

#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "services/GDPRManagerInGame.h"

// The component sits on an always-active holder; the banner is its first child,
// so hiding the banner never hides the manager itself.
SceneObject* GDPRWarningBanner::Banner() const {
    return sceneObject().childCount() > 0 ? sceneObject().GetChild(0) : nullptr;
}

void GDPRWarningBanner::Initialize() {
    if (!openGDPRsettingsButton) {
        SceneObject* banner = Banner();
        openGDPRsettingsButton = banner ? banner->GetComponent<Button>() : nullptr;
    }
    if (openGDPRsettingsButton) {
        openGDPRsettingsButton->onClick.RemoveAllListeners();
        openGDPRsettingsButton->onClick.AddListener([this] { OpenGDPRSettings(); });
    }
    UpdateState();
}

void GDPRWarningBanner::UpdateState() {
    if (SceneObject* banner = Banner())
        banner->SetActive(Engine::Current().preferences().GetInt(SaveKeys::GDPR_accepted, 0) == -1);
}

void GDPRWarningBanner::OpenGDPRSettings() {
    if (GDPRManagerInGame* manager = GDPRManagerInGame::Find()) manager->OpenGDPRSettings();
}
