#pragma once

#include <functional>
#include <memory>

#include "game/base/AliveToken.h"
#include "platform/engine/Component.h"

class Animator;

// The base of every pop-up window: it fills itself when shown, gives a
// haptic pulse, and is shown and hidden only through the "IsShow" flag of its
// own animation controller. A window builds its widgets under its own object
// when it is created, then wires its buttons.
class PanelBase : public Component {
public:
    virtual void InitButtons() = 0;
    virtual void UpdateInfo() = 0;
    virtual void ShowPanel();
    virtual void GetReward();
    virtual void GetAdsReward();
    virtual void HidePanel();

    bool isOpen() const { return panelIsOpen; }

protected:
    void OnCreate() override;
    // Creates the window's widgets and sets the fields that hold them.
    virtual void BuildLayout() = 0;

    // A callback that does nothing once this window is destroyed: for reward
    // callbacks and delays that may outlive it.
    std::function<void()> WhileAlive(std::function<void()> action) const;
    std::weak_ptr<bool> aliveToken() const { return alive_.weak(); }

    bool panelIsOpen = false;

private:
    Animator* panelAnimator = nullptr;
    AliveToken alive_;
};
