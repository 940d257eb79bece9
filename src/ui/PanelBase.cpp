/*
 * Runs the common steps of a window: build and wire at creation, then refresh, show and hide on
 * demand. Showing and hiding also update the open flag in UIManager, so an override that skips the
 * base version leaves that flag stale.
 */
#include "ui/PanelBase.h"

#include "platform/widgets/Animator.h"
#include "platform/engine/SceneObject.h"
#include "ui/GenericUI.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"
#include "ui/audio/Haptics.h"

void PanelBase::OnCreate() {
    BuildLayout();
    panelAnimator = sceneObject().GetComponent<Animator>();
    // BuildLayout may have added an animator of its own; one is made here only when it has not.
    if (!panelAnimator) panelAnimator = &UiFactory::ShowHide(sceneObject());
    InitButtons();
}

void PanelBase::ShowPanel() {
    // Refreshed before the show starts, so the window does not appear with old content.
    UpdateInfo();
    Haptics::MediumImpact();
    if (!panelAnimator) panelAnimator = sceneObject().GetComponent<Animator>();
    GenericUI::Show(*panelAnimator);
    panelIsOpen = true;
    UIManager::SetPanelIsOpen(true);
    if (UIManager* hud = UIManager::Find()) hud->SetCurrentPanel(&sceneObject());
}

void PanelBase::GetReward() {
    HidePanel();
    Haptics::MediumImpact();
}

void PanelBase::GetAdsReward() { Haptics::MediumImpact(); }

void PanelBase::HidePanel() {
    if (panelAnimator) GenericUI::Hide(*panelAnimator);
    panelIsOpen = false;
    UIManager::SetPanelIsOpen(false);
}

std::function<void()> PanelBase::WhileAlive(std::function<void()> action) const {
    return alive_.Guard(std::move(action));
}
