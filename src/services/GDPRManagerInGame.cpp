#include "services/GDPRManagerInGame.h"

#include "platform/engine/SceneObject.h"
#include "services/ConsentForwarding.h"
#include "services/GDPRPanel.h"
#include "services/GDPRWarningBanner.h"

void GDPRManagerInGame::OpenGDPRSettings() {
    if (!gdprPanel) return;
    gdprPanel->SetActive(true);
    if (auto* panel = gdprPanel->GetComponent<GDPRPanel>()) panel->MoveToPage(2);
}

void GDPRManagerInGame::HidePanel() {
    if (gdprPanel) gdprPanel->SetActive(false);
    // The banner binds at its creation; asking for it when there is none would be a fault.
    if (GDPRWarningBanner::HasInstance()) GDPRWarningBanner::Get().UpdateState();
}

void GDPRManagerInGame::GDPRAccept() {
    ConsentForwarding::Accept();
    HidePanel();
}

void GDPRManagerInGame::GDPRNotAccept() {
    ConsentForwarding::Decline();
    HidePanel();
}
