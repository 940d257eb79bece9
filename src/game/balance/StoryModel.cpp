#include "game/balance/StoryModel.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/GameRules.h"
#include "game/Level.h"
#include "game/WorkLevels.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {
// Reads each template once: the list repeats days, and chains are shared.
class DayReader {
public:
    explicit DayReader(Engine& engine, std::vector<std::string>& problems) : engine_(engine), problems_(problems) {}

    StoryModel::Day Read(const std::string& path) {
        auto known = cache_.find(path);
        if (known != cache_.end()) return known->second;
        StoryModel::Day day = Build(path);
        cache_.emplace(path, day);
        return day;
    }

private:
    StoryModel::Day Build(const std::string& path) {
        StoryModel::Day day;
        day.templatePath = path;
        if (path.empty()) return day;
        TemplateLibrary& templates = engine_.templates();
        const Template* source = templates.Load(path);
        std::string error;
        auto tree = source ? templates.Build(*source, error) : nullptr;
        const Level* level = tree ? tree->GetComponent<Level>() : nullptr;
        if (!level) {
            problems_.push_back(path + ": no level to play" + (error.empty() ? "" : " (" + error + ")"));
            return day;
        }
        day.playable = level->levelData != nullptr;
        if (level->levelData) day.data = *level->levelData;
        day.isBonusLevel = level->isBonusLevel;
        day.isSpecialBonusOnEnd = level->isSpecialBonusOnEnd;
        day.isOfferGiftLevel = level->isOfferGiftLevel;
        day.isForceChangeSkin = level->isForceChangeSkin;
        day.isLastGiftChangeSkinLevel = level->isLastGiftChangeSkinLevel;
        day.isShouldShowDecorMenuAtEnd = level->isShouldShowDecorMenuAtEnd;
        day.decorMenuType = level->decorMenuType;
        day.dressToForceWear = level->dressToForceWear;
        day.dressToGift = level->dressToGift;
        day.bonusLevelName = level->bonusLevelName;
        day.nextLevel = level->nextLevel;
        return day;
    }

    Engine& engine_;
    std::vector<std::string>& problems_;
    std::map<std::string, StoryModel::Day> cache_;
};

StoryModel::Chain ReadChain(const std::string& start, DayReader& reader) {
    StoryModel::Chain chain;
    chain.start = start;
    std::set<std::string> seen;
    // The game leaves a chain at the first template that is not a bonus level,
    // an empty or missing one included; a chain that comes back on itself never ends.
    for (std::string path = start;; path = chain.levels.back().nextLevel) {
        if (!seen.insert(path).second) return chain;
        StoryModel::Day level = path.empty() ? StoryModel::Day{} : reader.Read(path);
        if (!level.isBonusLevel) break;
        chain.levels.push_back(std::move(level));
    }
    chain.returns = true;
    return chain;
}
}  // namespace

StoryModel StoryModel::Load(Engine& engine) {
    StoryModel story;
    auto list = WorkLevels::LoadSO();
    if (!list) {
        story.problems_.push_back("no level list");
        return story;
    }
    DayReader reader(engine, story.problems_);
    std::map<std::string, int> chainIndex;
    for (const std::string& path : list->levels) {
        Day day = reader.Read(path);
        if (day.isSpecialBonusOnEnd && !day.nextLevel.empty()) {
            auto [at, added] = chainIndex.emplace(day.nextLevel, static_cast<int>(story.chains_.size()));
            if (added) story.chains_.push_back(ReadChain(day.nextLevel, reader));
            day.chain = at->second;
        }
        story.days_.push_back(std::move(day));
    }
    return story;
}

StoryModel StoryModel::FromDays(std::vector<Day> days, std::vector<Chain> chains) {
    StoryModel story;
    story.days_ = std::move(days);
    story.chains_ = std::move(chains);
    return story;
}

int StoryModel::storyDays() const { return std::min(slotCount(), GameRules::kStoryDays); }
