/*
 * Builds the story as one HTML page in a single string. Html makes a Page for one call, and its
 * methods append to one shared stream, so the order of the calls is the order on the page. Control
 * runs from sections to weeks to days, then to a day's tags, talk and bonus chain. The stretches
 * of gift days must be marked before the first section, because the day boxes read them. Days and
 * weeks count from 0 in the code and from 1 in the output.
 */
#include "game/balance/StoryMap.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/GameRules.h"
#include "game/base/game_types.h"

namespace {
constexpr int kWeeksPerTrimester = 14;
// Counted from 0, so this is the week headed "Week 42". Three sections of 14 weeks cover 0 to 41;
// the fourth starts at 42, after the birth.
constexpr int kLastPregnancyWeek = 41;
// Indexed by decorMenuType. Tags compares with a literal 5, so a room added here needs that bound
// raised as well.
const char* const kRooms[] = {"living room", "kitchen", "bedroom", "bathroom", "car"};
// Same order as the values array in Answers, which picks the label by position.
const char* const kStats[] = {"mood", "baby", "morality"};
// The page's language attribute, in the order of the game's language index.
const char* const kLanguageTags[] = {"en", "ja", "ru", "zh-Hans", "zh-Hant", "fr", "de", "es", "ko"};

const char* const kStyle = R"(
body{font-family:sans-serif;margin:0;background:#fbf6f1;color:#3b2340}
header{padding:16px 24px;background:#3b2340;color:#fff}header h1{margin:0 0 4px}
.heat{display:flex;height:28px;margin:8px 0}.heat a{flex:1;display:block;border-right:1px solid #fff2}
.legend span{display:inline-block;padding:2px 8px;margin:2px;border-radius:8px}
section.trimester{padding:8px 24px}section.trimester>h2{border-bottom:2px solid #c9a}
.week{display:flex;gap:12px;align-items:flex-start;margin:12px 0}.week>h3{width:80px;flex:none;margin:8px 0}
.day{background:#fff;border-radius:10px;padding:8px 12px;width:30%;box-shadow:0 1px 3px #0002}
.day h4{margin:0 0 4px}.q{font-style:italic;margin:4px 0}.answers{margin:4px 0;padding-left:18px}
.up{color:#197a3c;font-weight:bold}.down{color:#b3261e;font-weight:bold}.money{color:#8a6d00}
.tag{display:inline-block;font-size:12px;padding:1px 6px;border-radius:6px;margin:1px;background:#eee}
.rv{background:#ffe08a}.gift{background:#f7c6de}.force{background:#cfe3ff}.decor{background:#d9f2d0}
.chain-tag{background:#e4d4ff}.name{background:#ffd6c2}.end{background:#3b2340;color:#fff}.reward{background:#fff1b8}
.day.gifted{border-left:6px solid #e98bb8}.day.forced{border-right:6px solid #7aa7e0}
.chain{margin:8px 0 0 12px;padding:6px 8px;border-left:4px dashed #9a7ad1;background:#f6f0ff}
.rate{font-size:12px;color:#666}
)";

// Holds references to the story and the variables and a plain pointer to the report, so all three
// must outlive it. Build can run once per object: the stream is not cleared, and a second call
// would append another page.
class Page {
public:
    Page(const StoryModel& story, const SimulationReport* report, const ABVariables& ab, int language)
        : story_(story), report_(report), language_(language), ab_(ab) {}

    std::string Build() {
        const char* tag = language_ >= 0 && language_ < kLanguageCount ? kLanguageTags[language_] : "en";
        out_ << "<!DOCTYPE html>\n<html lang=\"" << tag << "\">\n<head>\n<meta charset=\"utf-8\">\n"
             << "<title>Story map</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
        Header();
        // Has to run before the sections, since Day indexes gifted_, which is empty until then.
        MarkStretches();
        int days = story_.storyDays();
        // The weeks after the birth make one last section, however many there are.
        for (int trimester = 0; trimester * kWeeksPerTrimester * GameRules::kDaysPerWeek < days; ++trimester)
            if (!Trimester(trimester, days)) break;
        out_ << "</body>\n</html>\n";
        return out_.str();
    }

private:
    // The placeholder stands in when the list has no entry for the language. An entry that exists
    // but is empty is returned as it is, so such an answer shows nothing instead of "...". The
    // placeholder is not escaped.
    std::string Text(const std::vector<std::string>& texts, const char* empty) const {
        if (language_ >= 0 && language_ < static_cast<int>(texts.size())) return StoryMap::Escape(texts[language_]);
        return empty;
    }

    // Red stays at 255 while green and blue sink as the rate grows. A rate of 0.25 gives t = 0.5,
    // green 165 and blue 140, so "#ffa58c"; from 0.5 upwards the colour stays at "#ff4b19".
    static std::string HeatColour(double rate) {
        // White for no failure, through orange to deep red for one answer in two.
        double t = std::min(1.0, rate * 2);
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", 255, static_cast<int>(255 - 180 * t),
                      static_cast<int>(255 - 230 * t));
        return colour;
    }

    void Header() {
        out_ << "<header>\n<h1>Story map</h1>\n<div>" << story_.storyDays() << " days, " << story_.chains().size()
             << " bonus chains";
        if (report_) out_ << "; failure rates from " << report_->games() << " simulated games";
        out_ << "</div>\n";
        if (report_) {
            // One link per story day. The targets are the ids that Day writes, so both places must
            // build "day-N" the same way.
            out_ << "<div class=\"heat\" id=\"heat\">";
            for (int day = 0; day < story_.storyDays(); ++day) {
                double rate = report_->FailureRate(day);
                out_ << "<a href=\"#day-" << day + 1 << "\" style=\"background:" << HeatColour(rate) << "\" title=\"day "
                     << day + 1 << ": " << Percent(rate) << " of answers end in a game over\"></a>";
            }
            out_ << "</div>\n";
        }
        out_ << "<div class=\"legend\"><span class=\"up\">+ stat</span><span class=\"down\">- stat</span>"
                "<span class=\"money\">coins</span><span class=\"tag rv\">rewarded answer</span>"
                "<span class=\"tag gift\">gift outfit</span><span class=\"tag force\">forced outfit</span>"
                "<span class=\"tag decor\">decoration</span><span class=\"tag chain-tag\">bonus chain</span>"
                "<span class=\"tag reward\">week reward</span></div>\n</header>\n";
    }

    // Takes a fraction: 0.1234 becomes "12.3%". The separate stream keeps the fixed one-digit
    // format from sticking to out_.
    static std::string Percent(double rate) {
        std::ostringstream text;
        text.setf(std::ios::fixed);
        text.precision(1);
        text << 100 * rate << "%";
        return text.str();
    }

    // The days between a gift offer and the day the gift comes off wear it.
    void MarkStretches() {
        gifted_.assign(story_.slotCount(), false);
        bool wearing = false;
        for (int day = 0; day < story_.storyDays(); ++day) {
            const StoryModel::Day& level = story_.days()[day];
            // The flag is raised before the day is stored and lowered after it, so both end days
            // count. An offer on day 3 with the last gift day on 5 marks 3, 4 and 5; an offer that
            // no later day closes marks the rest of the story.
            if (level.isOfferGiftLevel) wearing = true;
            gifted_[day] = wearing;
            if (level.isLastGiftChangeSkinLevel) wearing = false;
        }
    }

    // False after the section of the weeks after the birth.
    bool Trimester(int trimester, int days) {
        int firstWeek = trimester * kWeeksPerTrimester;
        bool afterBirth = firstWeek > kLastPregnancyWeek;
        out_ << "<section class=\"trimester\" id=\"trimester-" << trimester + 1 << "\">\n<h2>";
        if (afterBirth)
            out_ << "After the birth";
        else
            out_ << "Trimester " << trimester + 1;
        out_ << "</h2>\n";
        // A trimester plans its full 14 weeks and leaves it to the loop to stop where the story
        // ends. The last section instead runs to the week of the last day, days - 1.
        int lastWeek = afterBirth ? (days - 1) / GameRules::kDaysPerWeek : firstWeek + kWeeksPerTrimester - 1;
        for (int week = firstWeek; week <= lastWeek && GameRules::FirstLevelOfWeek(week) < days; ++week) {
            out_ << "<div class=\"week\" id=\"week-" << week + 1 << "\">\n<h3>Week " << week + 1 << "</h3>\n";
            for (int day = GameRules::FirstLevelOfWeek(week); day < GameRules::FirstLevelOfWeek(week + 1) && day < days; ++day)
                Day(day);
            out_ << "</div>\n";
        }
        out_ << "</section>\n";
        // The section after the birth has taken all remaining weeks; another pass would print
        // those from index 56 on a second time.
        return !afterBirth;
    }

    void Answers(const StoryModel::Day& level) {
        out_ << "<ol class=\"answers\">\n";
        const auto& options = level.data.options;
        for (std::size_t i = 0; i < options.size(); ++i) {
            const LevelOptionData& option = options[i];
            out_ << "<li>";
            // The rewarded answer is the third one, index 2; with fewer options no answer gets the
            // tag.
            if (level.data.isHaveRVOption && i == 2) out_ << "<span class=\"tag rv\">rewarded</span> ";
            out_ << Text(option.newOptionTexts, "...") << " ";
            if (option.optionChangeMoneyValue != 0)
                out_ << "<span class=\"money\">" << (option.optionChangeMoneyValue > 0 ? "+" : "")
                     << option.optionChangeMoneyValue << " coins</span> ";
            // The change comes from the game rule with the variables given to Html, so the page
            // shows the values for that one set of variables.
            LevelOptionData::StatChange change = GameRules::AnswerChange(option, ab_);
            const int values[] = {change.motherMood, change.babyHealth, change.morality};
            for (int stat = 0; stat < 3; ++stat) {
                if (values[stat] == 0) continue;
                out_ << "<span class=\"" << (values[stat] > 0 ? "up" : "down") << "\">" << kStats[stat] << " "
                     << (values[stat] > 0 ? "+" : "") << values[stat] << "</span> ";
            }
            out_ << "</li>\n";
        }
        out_ << "</ol>\n";
    }

    void Level(const StoryModel::Day& level) {
        if (!level.playable) {
            out_ << "<p class=\"q\">(no talk: this slot cannot be played)</p>\n";
            return;
        }
        out_ << "<p class=\"q\">" << Text(level.data.newQuestionTexts, "") << "</p>\n";
        Answers(level);
    }

    void Tags(int day, const StoryModel::Day& level) {
        int week = GameRules::WeekOf(day);
        if (level.isOfferGiftLevel)
            out_ << "<span class=\"tag gift\">gift offer: " << StoryMap::Escape(level.dressToGift) << "</span>";
        if (level.isLastGiftChangeSkinLevel) out_ << "<span class=\"tag gift\">gift comes off</span>";
        if (level.isForceChangeSkin)
            out_ << "<span class=\"tag force\">wears " << StoryMap::Escape(level.dressToForceWear) << "</span>";
        if (level.isShouldShowDecorMenuAtEnd) {
            // A number outside the table is printed as such, for example "room 7", instead of
            // reading past the end of kRooms.
            int room = level.decorMenuType;
            out_ << "<span class=\"tag decor\">decorate the "
                 << (room >= 0 && room < 5 ? kRooms[room] : "room " + std::to_string(room)) << "</span>";
        }
        if (day == GameRules::kBabyNameLevel) out_ << "<span class=\"tag name\">the baby is named</span>";
        if (day == GameRules::kRestartOfferLevel) out_ << "<span class=\"tag end\">the end: offer to start again</span>";
        // The naming day and the restart offer show their own tag and no week reward, even when
        // they close a week.
        if (GameRules::IsLastLevelOfWeek(day, week) && day != GameRules::kBabyNameLevel &&
            day != GameRules::kRestartOfferLevel)
            out_ << "<span class=\"tag reward\">week reward</span>";
        if (level.chain >= 0) out_ << "<span class=\"tag chain-tag\">special offer</span>";
    }

    // The chain is written inside the day's box, after the talk. A chain shared by several days is
    // printed in full under each of them.
    void Day(int day) {
        const StoryModel::Day& level = story_.days()[day];
        out_ << "<div class=\"day" << (gifted_[day] ? " gifted" : "") << (level.isForceChangeSkin ? " forced" : "")
             << "\" id=\"day-" << day + 1 << "\">\n<h4>Day " << day + 1 << "</h4>\n<div class=\"rate\">"
             << StoryMap::Escape(level.templatePath);
        if (report_) out_ << " &middot; failure " << Percent(report_->FailureRate(day));
        out_ << "</div>\n<div>";
        Tags(day, level);
        out_ << "</div>\n";
        Level(level);
        if (level.chain >= 0) Chain(story_.chains()[level.chain]);
        out_ << "</div>\n";
    }

    // Bonus levels go straight to Level, without tags or an id: a shared chain appears more than
    // once, so ids here would repeat.
    void Chain(const StoryModel::Chain& chain) {
        out_ << "<div class=\"chain\">\n";
        for (std::size_t step = 0; step < chain.levels.size(); ++step) {
            const StoryModel::Day& level = chain.levels[step];
            out_ << "<div class=\"bonus\"><strong>Bonus " << step + 1 << ": "
                 << StoryMap::Escape(level.bonusLevelName.empty() ? level.templatePath : level.bonusLevelName)
                 << "</strong>\n";
            Level(level);
            out_ << "</div>\n";
        }
        if (!chain.returns) out_ << "<p class=\"down\">this chain never returns to the story</p>\n";
        out_ << "</div>\n";
    }

    const StoryModel& story_;
    const SimulationReport* report_;
    int language_;
    const ABVariables& ab_;
    std::vector<bool> gifted_;
    std::ostringstream out_;
};
}  // namespace

// Goes through the text once, so an "&" it adds is not escaped again, while text that is already
// escaped gets a second layer: "&lt;" becomes "&amp;lt;". Both quote characters are replaced so
// that the result also fits inside an attribute.
std::string StoryMap::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string StoryMap::Html(const StoryModel& story, const SimulationReport* report, const ABVariables& ab,
                           int language) {
    return Page(story, report, ab, language).Build();
}

bool StoryMap::Write(const std::filesystem::path& file, const std::string& html, std::string& error) {
    std::ofstream out(file, std::ios::binary);
    out << html;
    // Closing flushes the buffer, so the one test below covers a failed open, write or flush.
    // Testing before the close would miss an error in the final flush.
    out.close();
    if (out) return true;
    error = "cannot write " + file.string();
    return false;
}
