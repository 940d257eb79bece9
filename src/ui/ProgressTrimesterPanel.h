/*
 * Declares the week strip: public pictures and marker lists, and the private state of the running
 * reveal. UpdateProgressBar is the entry point and needs the widgets that OnCreate builds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Image;

// The strip of week markers of the start screen: one slot per week of the
// current trimester (14 weeks), revealed one slot at a time.
class ProgressTrimesterPanel : public Component {
    TENDRELL_COMPONENT(ProgressTrimesterPanel)
public:
    static constexpr int kWeeksPerTrimester = 14;
    static constexpr float kRevealStep = 0.12f;

    Image* startPointImage = nullptr;
    Image* endPointImage = nullptr;
    // Both lists are indexed by trimesterNum and need entries for 0, 1 and 2. The end picture of
    // one trimester is the start picture of the next: star, then gift, then the baby bottle after
    // childbirth.
    std::vector<std::string> startPointSprites{"icons/heart", "icons/star", "icons/gift"};
    std::vector<std::string> endPointSprites{"icons/star", "icons/gift", "icons/baby_bottle"};
    std::string afterChildbirthStartSprite = "icons/baby_bottle";
    std::string afterChildbirthEndSprite = "icons/home";
    std::vector<SceneObject*> currentLevelIndicators;
    std::vector<SceneObject*> passedLevelIndicators;
    std::vector<SceneObject*> specialLevelIndicators;

    void UpdateProgressBar();
    int trimester() const { return trimesterNum; }
    int firstWeek() const { return offset; }

protected:
    void OnCreate() override { BuildLayout(); }

private:
    void BuildLayout();
    void RevealNext();
    void ScheduleReveal();
    static bool HasSpecialOffer(int week);

    int trimesterNum = 0;
    int counter = 0;
    // The week shown in slot 0, for example 14 in the second trimester.
    int offset = 0;
    // Delayed steps hold weak copies, which expire with the panel.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
