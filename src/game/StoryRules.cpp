/*
 * Holds the written story against its rules and adds a message for each breach to the caller's
 * error list. CheckTexts looks at the records together, because repeats only show across files,
 * while CheckDay and CheckBonusLevel look at one level at its place in the story and share
 * CheckPlayed for what depends on that place. Both ways reach a record's texts through TextsOf,
 * whose told flag separates questions, answers and results from bubbles. A finding does not stop
 * the checks that follow it, and no record is changed.
 */
#include "game/StoryRules.h"

#include <array>
#include <cctype>
#include <set>

#include "game/Level.h"
#include "game/LevelData.h"
#include "game/MainData.h"
#include "game/base/game_types.h"

namespace {
constexpr const char* kBabyName = "[Baby name]";
// The baby is named when this level ends; its name may be shown after it.
constexpr int kFirstNamedLevel = 126;
// CheckPlayed asks an answer for its stat changes in columns 0 to 2.
constexpr int kColumns = 3;

// Built from the asset, not from the path that was read, so it names the real file as long as the
// asset equals the file's name.
std::string RecordFile(const std::string& asset) { return "story/levels/" + asset + ".json"; }

bool HasBabyName(const std::string& text) { return text.find(kBabyName) != std::string::npos; }

// One list of texts of a record, with its field path for the messages.
struct TextList {
    std::string field;
    // Points into the record, so a TextList must not outlive it.
    const std::vector<std::string>* texts;
    bool told;  // a question, an answer or a result: must be the day's own
};

// A record with three answers gives 3 + 2 * 3 = 9 lists. The lists of person names are left out,
// so repeated or untranslated names are not reported.
std::vector<TextList> TextsOf(const LevelData& record) {
    std::vector<TextList> lists = {{"newQuestionTexts", &record.newQuestionTexts, true},
                                   {"newDialogTexts", &record.newDialogTexts, false},
                                   {"newThoughtTexts", &record.newThoughtTexts, false}};
    for (std::size_t i = 0; i < record.options.size(); ++i) {
        std::string at = "options[" + std::to_string(i) + "].";
        lists.push_back({at + "newOptionTexts", &record.options[i].newOptionTexts, true});
        lists.push_back({at + "newResultTexts", &record.options[i].newResultTexts, true});
    }
    return lists;
}

// Every word of text (letters, digits and apostrophes), lower-cased; the
// placeholder is no word.
std::vector<std::string> WordsOf(std::string text) {
    // Left in, the placeholder would add the words "baby" and "name", and "name" is not a shared
    // word. "[Baby name]!" becomes "!", which holds no word and so may equal the English.
    for (std::size_t at; (at = text.find(kBabyName)) != std::string::npos;) text.erase(at, std::string(kBabyName).size());
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, so an
        // accented word stays in one piece. The unsigned cast matters because isalnum is undefined
        // for negative values.
        if (std::isalnum(byte) || byte >= 0x80 || c == '\'') {
            word += static_cast<char>(std::tolower(byte));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A word at the very end has no separator after it to push it.
    if (!word.empty()) words.push_back(word);
    return words;
}

// A translation equal to the English is left untranslated unless it holds
// only names, loan words and numbers.
bool MayEqualEnglish(const std::string& text) {
    // "OK, Anna!" passes, as "ok" and "anna" are both shared; "Go 3" fails at "go". A text without
    // words, such as "...", passes too.
    for (const std::string& word : WordsOf(text)) {
        bool number = word.find_first_not_of("0123456789") == std::string::npos;
        if (!number && !StoryRules::IsSharedWord(word)) return false;
    }
    return true;
}

// Each stat is tried on its own from the starting value; one that would land on exactly 0 already
// fails.
bool Survives(const LevelOptionData& option, int column) {
    LevelOptionData::StatChange change = option.Changes(column);
    for (int delta : {change.motherMood, change.babyHealth, change.morality})
        if (MainData::kStatStart + delta < 1) return false;
    return true;
}
}  // namespace

// Expects the word in lower case, as WordsOf delivers it; "Anna" would not be found.
bool StoryRules::IsSharedWord(const std::string& word) {
    static const std::set<std::string> kShared = {
        // the story's names
        "anna", "henry", "shana", "jim", "conrad", "hans", "dr", "rose", "paul", "lili", "biscuit",
        // loan words every language of the game writes the English way
        "ok", "okay", "baby", "pizza", "taxi", "jazz", "bravo", "bingo", "selfie", "smoothie"};
    return kShared.count(word) > 0;
}

void StoryRules::CheckTexts(const Records& records, std::vector<std::string>& errors) {
    // Per language, the first place each told text was seen.
    std::array<std::map<std::string, std::string>, kLanguageCount> firstSeen;
    // The map is ordered by asset, so the place named as the first one is the same on each run.
    for (const auto& [asset, record] : records) {
        std::string file = RecordFile(asset);
        for (const TextList& list : TextsOf(*record)) {
            const std::vector<std::string>& texts = *list.texts;
            // Index 0 is the English text the others are compared with. The second bound keeps the
            // index inside firstSeen when a record lists more texts than there are languages.
            for (std::size_t language = 0; language < texts.size() && language < kLanguageCount; ++language) {
                const std::string& text = texts[language];
                std::string at = file + ": " + list.field + "[" + std::to_string(language) + "]";
                // Without this, two missing texts would be reported as repeats of each other.
                if (text.empty()) continue;
                if (!list.told && HasBabyName(text))
                    errors.push_back(at + ": \"[Baby name]\" in a bubble is shown as written, never replaced");
                if (language > 0 && text == texts[0] && !MayEqualEnglish(text))
                    errors.push_back(at + ": the English text, not translated");
                if (!list.told) continue;
                // emplace leaves an existing entry alone, so a third copy is also reported against
                // the first place. Each language has its own map: the same text in two languages
                // is no repeat.
                auto [seen, isNew] = firstSeen[language].emplace(text, file + " " + list.field);
                if (!isNew) errors.push_back(at + ": repeats the text of " + seen->second);
            }
        }
    }
}

void StoryRules::CheckPlayed(const LevelData& record, int levelIndex, const std::string& where,
                             std::vector<std::string>& errors) {
    std::string file = RecordFile(record.asset);
    // Level 125 is still checked, level 126 no longer.
    if (levelIndex < kFirstNamedLevel)
        for (const TextList& list : TextsOf(record)) {
            // Bubbles are skipped because CheckTexts reports the placeholder there whatever the
            // level.
            if (!list.told) continue;
            for (const std::string& text : *list.texts)
                if (HasBabyName(text)) {
                    errors.push_back(file + ": " + list.field + ": \"[Baby name]\" at level " +
                                     std::to_string(levelIndex) + ", before the baby is named (" + where + ")");
                    // One message per list is enough, even if the name stands in several
                    // languages.
                    break;
                }
        }
    // Each column needs one answer that survives, but it may be a different answer in each.
    for (int column = 0; column < kColumns; ++column) {
        bool survivable = record.options.empty();  // a record without answers is reported elsewhere
        for (const LevelOptionData& option : record.options) survivable = survivable || Survives(option, column);
        if (!survivable)
            errors.push_back(file + ": options: no answer keeps every stat above 0 from a week start (column " +
                             std::to_string(column) + ")");
    }
}

void StoryRules::CheckDay(const Level& level, int levelIndex, const std::string& where,
                          std::vector<std::string>& errors) {
    // Level indexes count from 0 and a week has three days, so 2, 5 and 8 are third days.
    if (level.isSpecialBonusOnEnd && levelIndex % 3 == 2)
        errors.push_back(where + ": isSpecialBonusOnEnd: level " + std::to_string(levelIndex) +
                         " is the third day of its week; offers come on the first or second day");
    // A level without a record still gets the day rule above; the rules below need the record.
    if (!level.levelData) return;
    if (level.isSpecialBonusOnEnd && level.levelData->specialEventDescription.empty())
        errors.push_back(RecordFile(level.levelData->asset) +
                         ": specialEventDescription: an offering day needs it (" + where + ")");
    CheckPlayed(*level.levelData, levelIndex, where, errors);
}

void StoryRules::CheckBonusLevel(const Level& level, int offeringIndex, const std::string& where,
                                 std::vector<std::string>& errors) {
    // A chain is judged at the day that offers it: offered at level 124, its levels may not yet
    // show the baby's name.
    if (level.levelData) CheckPlayed(*level.levelData, offeringIndex, where, errors);
}
