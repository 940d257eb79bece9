/*
 * Draws a strip of round week markers between two end pictures and updates it for the current week
 * in MainData. OnCreate builds the slots with their indicators hidden; UpdateProgressBar then
 * picks the trimester, clears the indicators and starts a chain in which RevealNext fills one slot
 * and asks ScheduleReveal for the next. The three indicator lists run in parallel, one entry per
 * slot, and counter carries the position from step to step.
 */
#include "ui/ProgressTrimesterPanel.h"

#include "game/base/CoroutineActions.h"
#include "game/LevelManager.h"
#include "game/MainData.h"
#include "platform/widgets/Image.h"
#include "ui/UiFactory.h"

namespace {
// Weeks count from 0, so three trimesters cover 0-13, 14-27 and 28-41.
constexpr int kLastPregnancyWeek = 41;
// One slot more than a trimester has weeks: the last one sits under the end picture.
constexpr int kSlots = ProgressTrimesterPanel::kWeeksPerTrimester + 1;

// Whether the level template at this index of the list offers a special level.
bool OffersSpecialLevel(const LevelManager& levels, int index) {
    // An index outside the list means no offer, so callers need not check the range of a week.
    if (index < 0 || index >= levels.slotCount()) return false;
    return LevelManager::TemplateFlag(levels.m_levelTemplateList[index], "isSpecialBonusOnEnd");
}
}  // namespace

void ProgressTrimesterPanel::BuildLayout() {
    SceneObject& strip = sceneObject();
    UiFactory::Panel(strip, "Track", {100, 78, 820, 24}, Palette::track, 12).raycastTarget = false;
    // Centres run from 180 for slot 0 in steps of 50 to 830 for slot 13; the spare one at 950 is
    // the middle of the end badge (880 + 140 / 2).
    for (int slot = 0; slot < kSlots; ++slot) {
        // The weeks between the two end pictures; the spare last slot under the end picture.
        float centre = slot < kWeeksPerTrimester ? 180.0f + slot * 50.0f : 950.0f;
        std::string n = std::to_string(slot);
        UiFactory::Panel(strip, "Slot" + n, {centre - 16, 74, 32, 32}, Palette::pink, 16);
        // Makes a hidden disc centred on the slot and on y = 90, the middle of the track. The size
        // doubles as the diameter: 40 gives a top edge at 70 and a corner radius of 20.
        auto marker = [&](const std::string& name, float size, glm::vec4 colour) {
            SceneObject& object =
                UiFactory::Panel(strip, name + n, {centre - size / 2, 90 - size / 2, size, size}, colour, size / 2)
                    .sceneObject();
            object.SetActive(false);
            return &object;
        };
        passedLevelIndicators.push_back(marker("PassedLevelIndicators", 40, Palette::rose));
        specialLevelIndicators.push_back(marker("SpecialLevelIndicators", 24, Palette::gold));
        currentLevelIndicators.push_back(marker("CurrentLevelIndicators", 72, Palette::rose));
        UiFactory::Icon(*currentLevelIndicators.back(), "CurrentIcon", {14, 14, 44, 44}, "heart");
    }
    Image& startBadge = UiFactory::Panel(strip, "StartPoint", {0, 20, 140, 140}, Palette::pink, 70);
    startPointImage = &UiFactory::Icon(startBadge.sceneObject(), "StartPointImage", {25, 25, 90, 90}, "heart",
                                       Palette::plum);
    Image& endBadge = UiFactory::Panel(strip, "EndPoint", {880, 20, 140, 140}, Palette::pink, 70);
    endPointImage = &UiFactory::Icon(endBadge.sceneObject(), "EndPointImage", {25, 25, 90, 90}, "star", Palette::plum);
}

bool ProgressTrimesterPanel::HasSpecialOffer(int week) {
    LevelManager* levels = LevelManager::Find();
    // Week 5 looks at list entries 15 and 16, and either one is enough.
    return levels && (OffersSpecialLevel(*levels, 3 * week) || OffersSpecialLevel(*levels, 3 * week + 1));
}

void ProgressTrimesterPanel::UpdateProgressBar() {
    int week = MainData::Get().currentWeek;
    // Integer division: week 20 gives trimester 1 and offset 14, so it lands in slot 6.
    trimesterNum = week / kWeeksPerTrimester;
    // From week 42 on trimesterNum is 3 or more, past the end of the three-entry sprite lists, so
    // fixed pictures are used instead.
    if (week > kLastPregnancyWeek) {
        startPointImage->sprite = afterChildbirthStartSprite;
        endPointImage->sprite = afterChildbirthEndSprite;
    } else {
        startPointImage->sprite = startPointSprites[trimesterNum];
        endPointImage->sprite = endPointSprites[trimesterNum];
    }
    offset = trimesterNum * kWeeksPerTrimester;
    for (std::size_t slot = 0; slot < passedLevelIndicators.size(); ++slot) {
        currentLevelIndicators[slot]->SetActive(false);
        passedLevelIndicators[slot]->SetActive(false);
        specialLevelIndicators[slot]->SetActive(false);
    }
    counter = 0;
    ScheduleReveal();
}

void ProgressTrimesterPanel::ScheduleReveal() {
    // The delay can outlive the panel, so the token is tested before this is touched.
    CoroutineActions::ExecuteAction(kRevealStep, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) RevealNext();
    });
}

void ProgressTrimesterPanel::RevealNext() {
    int week = MainData::Get().currentWeek;
    int slot = counter;
    if (slot < static_cast<int>(currentLevelIndicators.size())) {
        // For week 20 with offset 14, slots 0 to 5 count as passed, slot 6 is current and the
        // later ones are neither.
        currentLevelIndicators[slot]->SetActive(offset + slot == week);
        passedLevelIndicators[slot]->SetActive(slot < week - offset);
        specialLevelIndicators[slot]->SetActive(HasSpecialOffer(offset + slot));
    }
    counter += 1;
    // Stops one short of the list: of 15 slots, 13 is the last one revealed and the spare one
    // stays hidden.
    if (counter < static_cast<int>(currentLevelIndicators.size()) - 1) ScheduleReveal();
}
