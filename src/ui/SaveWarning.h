#pragma once

#include "platform/engine/Component.h"

class Engine;
class TextLabel;

// A band along the bottom edge of the screen that tells the player their progress is
// not being saved: the save could be read but not written, so the session
// plays on from it in memory. It stays across scenes and follows the language.
class SaveWarning : public Component {
    TENDRELL_COMPONENT(SaveWarning)
public:
    static constexpr const char* kObjectName = "SaveWarning";
    static constexpr const char* kTextName = "SAVEFAILED";

    // Shows the band when the engine's store is not saving; once per engine.
    static void ShowIfNotSaving(Engine& engine);

protected:
    void OnFrame() override;

private:
    TextLabel* label_ = nullptr;
    int language_ = -1;
};
