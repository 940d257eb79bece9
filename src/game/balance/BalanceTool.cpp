/*
 * Runs simulations for the command line and turns balance problems into content errors. The three
 * entry points load the story first and hand it, with a shop and a set of options, to
 * SimulationReport::Simulate; the results go to the terminal, a JSON file, a map page or the
 * caller's error list. Simulate and WriteStoryMap return 0 on success and another number on
 * failure. Nothing is kept between calls.
 */
#include "game/balance/BalanceTool.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "game/balance/SimulationReport.h"
#include "game/balance/StoryMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LanguageTag.h"
#include "platform/engine/LaunchOptions.h"

namespace {
// Games the story map plays for its failure rates.
constexpr int kMapGames = 2000;

// A bar on the terminal; nothing when the output goes to a file.
class ProgressBar {
public:
    // isatty looks at the process's own standard error, not at err, so the bar is drawn just when
    // that is a terminal.
    ProgressBar(std::ostream& err, int total) : err_(err), total_(total), shown_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressBar() {
        // Blanks the bar and moves the cursor back, so the next output starts on an empty line.
        if (shown_) err_ << "\r" << std::string(kWidth + 20, ' ') << "\r" << std::flush;
    }
    // Called after a finished game, so total_ is at least 1 when it divides. A redraw happens when
    // the number of filled cells changes: with 1000 games a cell is 25 games, so 24 done gives 0
    // cells and 25 gives 1. The product is widened to long long because done * 40 could overflow
    // an int.
    void Update(int done) {
        int filled = static_cast<int>(static_cast<long long>(done) * kWidth / total_);
        if (!shown_ || filled == filled_) return;
        filled_ = filled;
        err_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << done << "/" << total_
             << std::flush;
    }

private:
    static constexpr int kWidth = 40;
    std::ostream& err_;
    int total_;
    bool shown_;
    // -1 matches no cell count, so the first Update draws even while the bar is still empty.
    int filled_ = -1;
};

// Adds the empty story to the loader's own problems. Callers print the list as warnings and decide
// for themselves whether to go on.
std::vector<std::string> StoryProblems(const StoryModel& story) {
    std::vector<std::string> problems = story.problems();
    if (story.slotCount() == 0) problems.push_back("the story has no days");
    return problems;
}
}  // namespace

// Returns 2 for an unknown strategy name, tested before anything is loaded, 1 for an empty story
// or a JSON file that cannot be written, and 0 otherwise.
int BalanceTool::Simulate(Engine& engine, const LaunchOptions& options, std::ostream& out, std::ostream& err) {
    SimulationReport::Options run;
    if (!BalanceSimulator::ParseStrategy(options.strategy, run.strategy)) {
        err << "--strategy: \"" << options.strategy << "\" is not random, cautious, greedy, worst or mixed\n";
        return 2;
    }
    run.games = options.simulateGames.value_or(1000);
    run.seed = options.seed;
    run.videoChance = options.videoChance;
    StoryModel story = StoryModel::Load(engine);
    for (const std::string& problem : StoryProblems(story)) err << "warning: " << problem << "\n";
    if (story.slotCount() == 0) return 1;
    ShopCatalog shop = ShopCatalog::Load(engine.contentDirectory());
    for (const std::string& problem : shop.problems()) err << "warning: " << problem << "\n";
    SimulationReport report;
    {
        // The inner block ends the bar's life before Print, so its line is wiped before the report
        // appears. The callback refers to bar and must not outlive this block.
        ProgressBar bar(err, run.games);
        report = SimulationReport::Simulate(story, shop, ABVariables{}, run, [&bar](int done) { bar.Update(done); });
    }
    report.Print(out);
    if (!options.jsonReport) return 0;
    std::ofstream json(*options.jsonReport);
    json << report.ToJson().dump(1) << "\n";
    // Closing flushes the buffered text, so the test below also catches a failure of that last
    // write, such as a full disk. A file that could not be opened fails the same test.
    json.close();
    if (json) return 0;
    err << "cannot write " << options.jsonReport->string() << "\n";
    return 1;
}

// The caller must have set options.storyMap. An empty story gives a warning here and does not stop
// the run.
int BalanceTool::WriteStoryMap(Engine& engine, const LaunchOptions& options, std::ostream& out, std::ostream& err) {
    StoryModel story = StoryModel::Load(engine);
    for (const std::string& problem : StoryProblems(story)) err << "warning: " << problem << "\n";
    SimulationReport::Options run;
    run.games = options.simulateGames.value_or(kMapGames);
    run.seed = options.seed;
    run.videoChance = options.videoChance;
    // An unknown strategy name falls back to mixed, where Simulate would refuse it.
    if (!BalanceSimulator::ParseStrategy(options.strategy, run.strategy)) run.strategy = BalanceSimulator::Strategy::Mixed;
    SimulationReport report =
        SimulationReport::Simulate(story, ShopCatalog::FromItems({}), ABVariables{}, run);
    int language = options.language ? LanguageIndexOfTag(*options.language) : 0;
    std::string error;
    if (!StoryMap::Write(*options.storyMap, StoryMap::Html(story, &report, ABVariables{}, language), error)) {
        err << error << "\n";
        return 1;
    }
    out << "story map of " << story.storyDays() << " days written to " << options.storyMap->string() << "\n";
    return 0;
}

// Appends to errors and keeps what is already there: no-win days first, then problems in the shop
// files, then items too dear for all 64 simulated games (4 strategies of 16 games).
void BalanceTool::CheckContent(Engine& engine, std::vector<std::string>& errors) {
    StoryModel story = StoryModel::Load(engine);
    if (story.slotCount() == 0) return;  // the level checks report that
    const ABVariables ab;
    for (const NoWinDays::Finding& finding : NoWinDays::Find(story, ab)) {
        // Days and bonus levels count from 0 inside and from 1 in messages: day 4 with bonusStep 0
        // reads "day 5 bonus level 1".
        std::string where = finding.level + ": day " + std::to_string(finding.day + 1);
        if (finding.bonusStep >= 0) where += " bonus level " + std::to_string(finding.bonusStep + 1);
        errors.push_back(where + ": no answer keeps every stat above 0 from " + std::to_string(finding.state.motherMood) +
                         "/" + std::to_string(finding.state.babyHealth) + "/" + std::to_string(finding.state.morality));
    }
    ShopCatalog shop = ShopCatalog::Load(engine.contentDirectory());
    errors.insert(errors.end(), shop.problems().begin(), shop.problems().end());
    if (shop.items().empty()) return;
    // The best any player can do: every strategy, every video watched.
    std::vector<bool> affordable(shop.items().size(), false);
    // The index is cast to Strategy, so the base strategies must stay first in the enum, with
    // Mixed after them.
    for (int player = 0; player < BalanceSimulator::kBaseStrategies; ++player) {
        SimulationReport::Options run;
        run.games = kCheckGamesPerStrategy;
        run.strategy = static_cast<BalanceSimulator::Strategy>(player);
        run.videoChance = 1;
        SimulationReport report = SimulationReport::Simulate(story, shop, ab, run);
        // The report holds one affordability entry per shop item in catalog order, so i means the
        // same item in both lists.
        for (std::size_t i = 0; i < affordable.size(); ++i)
            affordable[i] = affordable[i] || report.affordability()[i].everAffordable;
    }
    for (std::size_t i = 0; i < affordable.size(); ++i) {
        if (affordable[i]) continue;
        const ShopCatalog::Item& item = shop.items()[i];
        errors.push_back(item.kind + " item " + item.name + ": its price " + std::to_string(item.price) +
                         " is more than any simulated player has before the end of the story");
    }
}
