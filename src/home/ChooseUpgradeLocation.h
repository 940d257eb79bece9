#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

class Button;
class UpgradeLocationPanel;

// The row of five location buttons of the upgrade panel; the pressed one
// takes its chosen look and its location is shown.
class ChooseUpgradeLocation : public Component {
    TENDRELL_COMPONENT(ChooseUpgradeLocation)
public:
    using Looks = std::array<glm::vec4, 2>;  // 0 normal, 1 chosen

    Button* livingChooseButton = nullptr;
    Looks livingSprites{};
    Button* bedroomChooseButton = nullptr;
    Looks bedroomSprites{};
    Button* bathroomChooseButton = nullptr;
    Looks bathroomSprites{};
    Button* kitchenButton = nullptr;
    Looks kitchenSprites{};
    Button* carChooseButton = nullptr;
    Looks carSprites{};

    void Press(int location);
    void UpdateInfo() { Press(0); }

protected:
    void OnFirstFrame() override;

private:
    Button* ButtonOf(int location) const;
    const Looks& LooksOf(int location) const;
    UpgradeLocationPanel* panel_ = nullptr;
};
