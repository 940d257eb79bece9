/*
 * Moves the shown number toward the cached one a little each frame and rewrites the label only
 * while the two differ. Cached text that does not start with a number counts as 0.
 */
#include "ui/SetValueWithAnim.h"

#include <cstdlib>

#include "game/base/CacheUtil.h"
#include "game/base/Utility.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TextLabel.h"

void SetValueWithAnim::OnFrame() {
    std::string stored = CacheUtil::Get(valueName, std::string());
    double target = std::strtod(stored.c_str(), nullptr);
    if (target == curValue) return;
    // At speed 0.1 a frame of 0.02 s gives 0.002, so a gap of 1000 shrinks by 2. A step above 1
    // would overshoot the target.
    float step = animSpeed * Engine::Current().clock().deltaTime();
    currentValue = curValue + (target - curValue) * step;
    if (valueText) {
        bool large = currentValue > 1000;
        valueText->text = Utility::FormatK(currentValue, large ? "N1" : "N0", 1000, 1000, false, !large);
    }
    curValue = currentValue;
}
