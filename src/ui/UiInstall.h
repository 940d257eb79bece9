#pragma once

class ComponentRegistry;
class Installer;
struct PanelMotionFlags;

// The HUD and its windows: their component types and the script's view of them.
void RegisterUiTypes(ComponentRegistry& registry);
void InstallUi(Installer& app);

// The animation parameters the panels use for showing, gains, losses and pops.
PanelMotionFlags GamePanelMotionFlags();
