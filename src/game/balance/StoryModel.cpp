/*
 * Turns the level list and its templates into plain story data. Load walks the list in order, a
 * DayReader takes the flags and the talk out of each template's JSON, and ReadChain follows the
 * nextLevel links of a special offer. One reader serves both days and chains, so they share its
 * cache. A template without a level does not stop the load: it is noted in the problems and its
 * slot stays, marked as not playable.
 */
#include "game/balance/StoryModel.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/GameRules.h"
#include "game/StoryDatabase.h"
#include "game/WorkLevels.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TemplateLibrary.h"

namespace {
// Reads each template once: the list repeats days, and chains are shared.
class DayReader {
public:
    explicit DayReader(Engine& engine, std::vector<std::string>& problems) : engine_(engine), problems_(problems) {}

    // Returns a copy, so Load can set the chain index on its day without touching the cached one.
    // Failed reads are cached too, which keeps a broken template that is listed often to one
    // problem entry.
    StoryModel::Day Read(const std::string& path) {
        auto known = cache_.find(path);
        if (known != cache_.end()) return known->second;
        StoryModel::Day day = Build(path);
        cache_.emplace(path, day);
        return day;
    }

private:
    // Reads the Level entry of the template's root as the template loader
    // would, without building the level's scene: the tools read hundreds of
    // levels and need only their flags and their talk.
    StoryModel::Day Build(const std::string& path) {
        StoryModel::Day day;
        day.templatePath = path;
        // An empty slot is a valid entry, so it adds no problem.
        if (path.empty()) return day;
        const Template* source = engine_.templates().Load(path);
        const nlohmann::json* level = source ? LevelEntry(source->root) : nullptr;
        if (!level) {
            problems_.push_back(path + ": no level to play");
            return day;
        }
        StoryDatabase* story = engine_.Service<StoryDatabase>();
        const LevelData* data = story ? story->Find(Text(*level, "levelData")) : nullptr;
        // A level whose talk is not found is not playable, but its flags are still read and no
        // problem is noted.
        day.playable = data != nullptr;
        if (data) day.data = *data;
        day.isBonusLevel = Flag(*level, "isBonusLevel");
        day.isSpecialBonusOnEnd = Flag(*level, "isSpecialBonusOnEnd");
        day.isOfferGiftLevel = Flag(*level, "isOfferGiftLevel");
        day.isForceChangeSkin = Flag(*level, "isForceChangeSkin");
        day.isLastGiftChangeSkinLevel = Flag(*level, "isLastGiftChangeSkinLevel");
        day.isShouldShowDecorMenuAtEnd = Flag(*level, "isShouldShowDecorMenuAtEnd");
        auto room = level->find("decorMenuType");
        day.decorMenuType = room != level->end() && room->is_number_integer() ? room->get<int>() : 0;
        day.dressToForceWear = Text(*level, "dressToForceWear");
        day.dressToGift = Text(*level, "dressToGift");
        day.bonusLevelName = Text(*level, "bonusLevelName");
        day.nextLevel = Text(*level, "nextLevel");
        return day;
    }

    // The first component of type "Level" wins. Malformed entries are skipped, and a root without
    // a component array gives null.
    static const nlohmann::json* LevelEntry(const nlohmann::json& root) {
        auto components = root.find("components");
        if (!root.is_object() || components == root.end() || !components->is_array()) return nullptr;
        for (const nlohmann::json& component : *components) {
            if (!component.is_object()) continue;
            auto type = component.find("type");
            if (type != component.end() && type->is_string() && type->get<std::string>() == "Level") return &component;
        }
        return nullptr;
    }

    // A field that is missing or not a JSON boolean counts as false, so a number 1 does not set a
    // flag.
    static bool Flag(const nlohmann::json& level, const char* field) {
        auto value = level.find(field);
        return value != level.end() && value->is_boolean() && value->get<bool>();
    }

    static std::string Text(const nlohmann::json& level, const char* field) {
        auto value = level.find(field);
        return value != level.end() && value->is_string() ? value->get<std::string>() : std::string();
    }

    Engine& engine_;
    std::vector<std::string>& problems_;
    std::map<std::string, StoryModel::Day> cache_;
};

// With A leading to B and B to an ordinary level, the chain holds A and B and returns is true.
// With B leading back to A, the repeated path ends the walk with the same two levels and returns
// still false. A start that is not a bonus level gives an empty chain that returns.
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
            // Days that lead to the same first bonus level share one chain. The index offered is
            // the current size, the place the new chain takes in the next step; if the key is
            // already known, emplace keeps the older index.
            auto [at, added] = chainIndex.emplace(day.nextLevel, static_cast<int>(story.chains_.size()));
            if (added) story.chains_.push_back(ReadChain(day.nextLevel, reader));
            day.chain = at->second;
        }
        // Unplayable slots are added as well, so that an index into days_ stays equal to the
        // position in the level list.
        story.days_.push_back(std::move(day));
    }
    return story;
}

// The chain indexes of the days are taken unchecked and must fit the given chains.
StoryModel StoryModel::FromDays(std::vector<Day> days, std::vector<Chain> chains) {
    StoryModel story;
    story.days_ = std::move(days);
    story.chains_ = std::move(chains);
    return story;
}

int StoryModel::storyDays() const { return std::min(slotCount(), GameRules::kStoryDays); }
