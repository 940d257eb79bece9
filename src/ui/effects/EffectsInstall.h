#pragma once

class ComponentRegistry;
class Installer;

// Coin and particle effects, the idle life of the figures and the swipe
// detector: their component types, the script command "effects ..." and the
// state field "effects".
void InstallEffects(Installer& app);

// The component types alone, for an engine built without the app.
void RegisterEffectsTypes(ComponentRegistry& registry);
