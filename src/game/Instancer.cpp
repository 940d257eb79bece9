/*
 * Installs the assigned settings panel and text localizer as shared instances, skipping unassigned
 * ones.
 */
#include "game/Instancer.h"

#include "localization/LocalizationStaticText.h"
#include "ui/SettingsPanel.h"

void Instancer::Initialize() {
    if (settingsPanel) SettingsPanel::SetInstance(settingsPanel);
    if (locStaticText) LocalizationStaticText::SetInstance(locStaticText);
    SetEnabled(true);
}
