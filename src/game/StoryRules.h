#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class Level;
struct LevelData;

// The rules that keep the written story honest, for the content check: every
// question, answer and result is the day's own in every language, a
// translation is never the English left in place, "[Baby name]" is not shown
// before the baby has one, an offer of a bonus chain comes on the first or
// second day of a week with its analytics description, and every level has
// an answer that a week started at full stats survives.
class StoryRules {
public:
    using Records = std::map<std::string, std::unique_ptr<LevelData>>;

    // Texts across all records: repeats, English copies, the name in bubbles.
    static void CheckTexts(const Records& records, std::vector<std::string>& errors);
    // A story day at its level index (where offers and the baby's name apply).
    static void CheckDay(const Level& level, int levelIndex, const std::string& where,
                         std::vector<std::string>& errors);
    // A bonus level of a chain offered by the day at offeringIndex.
    static void CheckBonusLevel(const Level& level, int offeringIndex, const std::string& where,
                                std::vector<std::string>& errors);

    // Words a translation may share with the English: the story's names and a
    // few loan words.
    static bool IsSharedWord(const std::string& word);

private:
    static void CheckPlayed(const LevelData& record, int levelIndex, const std::string& where,
                            std::vector<std::string>& errors);
};
