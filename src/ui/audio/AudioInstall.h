#pragma once

class ComponentRegistry;
class GameApp;

// Sounds and haptics: the AudioManager type, the audio and haptics devices
// (recording ones in headless runs, SDL ones otherwise), the sound list's
// content check, the script commands "sound ..." and "haptic ...", and the
// state fields "sounds" and "haptics".
void InstallAudio(GameApp& app);

// The component types alone, for an engine built without the app.
void RegisterAudioTypes(ComponentRegistry& registry);
