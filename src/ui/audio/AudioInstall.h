#pragma once

class ComponentRegistry;
class Installer;

// Sounds and haptics: the AudioManager type (the devices come from the
// platform's backends), the sound list's
// content check, the script commands "sound ..." and "haptic ...", and the
// state fields "sounds" and "haptics".
void InstallAudio(Installer& app);

// The component types alone, for an engine built without the app.
void RegisterAudioTypes(ComponentRegistry& registry);
