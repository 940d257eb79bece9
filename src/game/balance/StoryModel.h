#pragma once

#include <string>
#include <vector>

#include "game/LevelData.h"

class Engine;

// The whole story as plain data: one entry per slot of the level list with the
// flags of its level template and a copy of its talk, and every bonus chain
// with its levels in playing order. Read once from the content; the balance
// simulator, its checks and the story map work on it without a scene.
class StoryModel {
public:
    struct Day {
        std::string templatePath;  // "Levels/Level 5"; empty for an empty slot
        bool playable = false;     // a template with a Level and its talk
        LevelData data;
        bool isBonusLevel = false;
        bool isSpecialBonusOnEnd = false;
        bool isOfferGiftLevel = false;
        bool isForceChangeSkin = false;
        bool isLastGiftChangeSkinLevel = false;
        bool isShouldShowDecorMenuAtEnd = false;
        int decorMenuType = 0;
        std::string dressToForceWear;
        std::string dressToGift;
        std::string bonusLevelName;
        std::string nextLevel;
        int chain = -1;  // index into chains() for a day with a special offer
    };
    struct Chain {
        std::string start;
        std::vector<Day> levels;  // the bonus levels, in playing order
        bool returns = false;     // ends in a level that is not a bonus level
    };

    // Needs an engine whose content folder holds the story.
    static StoryModel Load(Engine& engine);
    // A story built by hand, for tests.
    static StoryModel FromDays(std::vector<Day> days, std::vector<Chain> chains);

    const std::vector<Day>& days() const { return days_; }
    const std::vector<Chain>& chains() const { return chains_; }
    int slotCount() const { return static_cast<int>(days_.size()); }
    // The days the simulator plays: the list up to the restart offer.
    int storyDays() const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<Day> days_;
    std::vector<Chain> chains_;
    std::vector<std::string> problems_;
};
