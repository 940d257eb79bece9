/*
 * Plays the requested games one after another, adds each into running totals and answers questions
 * about them as text or JSON. Simulate sizes the counters, feeds every game record through Add,
 * then calls Finish, which needs the complete totals to work out when shop items become
 * affordable. Money is kept as a bounded random sample per day and player, so memory does not grow
 * with the number of games. The same seed drives the games and the sampling. Day indexes count
 * from 0 inside and from 1 in everything printed, and Print and ToJson read the totals without
 * changing them.
 */
#include "game/balance/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <ostream>

using Json = nlohmann::json;

namespace {
// The order matches the stat index of the game over counters. The names are also JSON keys, so a
// new wording changes the report's format.
const char* const kStatNames[] = {"mother mood", "baby health", "morality"};
// Indexed by BalanceSimulator::Recovery, so the order must follow that enum.
const char* const kRecoveryNames[] = {"replay the day", "skip the day", "restart the week"};

// Picks the value nearest to the wanted rank, without interpolating; the input must be sorted.
// With 10 values, 0.1 gives floor(0.9 + 0.5) = index 1, 0.5 gives index 5 and 0.9 gives index 8.
// An empty list gives 0.
double At(std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    std::size_t index = static_cast<std::size_t>(std::floor(fraction * static_cast<double>(sorted.size() - 1) + 0.5));
    return sorted[std::min(index, sorted.size() - 1)];
}

const char* PlayerName(int player) {
    if (player == SimulationReport::kEveryone) return "all";
    return BalanceSimulator::StrategyName(static_cast<BalanceSimulator::Strategy>(player));
}

// Reads the day stored in an affordability entry: a positive number is the day itself, 0 means it
// was never reached, and -1 means the strategy played no game.
std::string DayText(int day) { return day > 0 ? std::to_string(day) : day == 0 ? "never" : "-"; }
}  // namespace

SimulationReport SimulationReport::Simulate(const StoryModel& story, const ShopCatalog& shop, const ABVariables& ab,
                                            const Options& options, const std::function<void(int)>& progress) {
    SimulationReport report;
    report.options_ = options;
    report.days_ = story.slotCount();
    report.gameOversAtDay_.assign(report.days_, 0);
    report.playsAtDay_.assign(report.days_, 0);
    report.failedStatsAtDay_.assign(report.days_, {});
    // One bucket, for 0 answers; Add widens the histogram as longer games come in.
    report.answersHistogram_.assign(1, 0);
    for (auto& player : report.money_) player.assign(report.days_, Samples{});
    report.sampler_.seed(options.seed);
    BalanceSimulator simulator(story, ab);
    // One record serves all games, so its vectors can be reused instead of allocated anew.
    BalanceSimulator::GameRecord record;
    for (int game = 0; game < options.games; ++game) {
        // The generator depends on the seed and the game's number alone, so a game does not change
        // with how many draws earlier games made.
        std::mt19937_64 rng = BalanceSimulator::GameRandom(options.seed, static_cast<std::uint64_t>(game));
        auto base = options.strategy;
        // Mixed picks one base strategy for the whole game, from the game's own generator. A run
        // with a fixed strategy skips this draw, so its later draws differ from those of a mixed
        // run with the same seed.
        if (base == BalanceSimulator::Strategy::Mixed)
            base = static_cast<BalanceSimulator::Strategy>(std::uniform_int_distribution<int>(0, kPlayers - 1)(rng));
        // Add files the game's money and maximum under this index.
        record.basePlayer = static_cast<int>(base);
        simulator.Play(BalanceSimulator::StrategyPlayer(base, rng, options.videoChance, ab), record);
        report.Add(record);
        if (progress) progress(game + 1);
    }
    report.noWin_ = NoWinDays::Find(story, ab);
    // Must follow the last Add, because it compares prices with the final medians and maxima.
    report.Finish(shop);
    return report;
}

// The first kSamplesPerDay amounts are all stored. After that the new amount gets a random slot
// among all seen so far, itself included, and replaces a stored one if the slot falls inside the
// sample. The first amount past the limit thus gets in with chance kSamplesPerDay /
// (kSamplesPerDay + 1).
void SimulationReport::AddMoney(int player, int day, double money) {
    Samples& samples = money_[player][day];
    ++samples.seen;
    if (static_cast<int>(samples.values.size()) < kSamplesPerDay) {
        samples.values.push_back(money);
        return;
    }
    // Reservoir sampling: every game keeps the same chance to be in the sample.
    auto slot = std::uniform_int_distribution<long long>(0, samples.seen - 1)(sampler_);
    if (slot < kSamplesPerDay) samples.values[static_cast<std::size_t>(slot)] = money;
}

// The record's per-day vectors must hold at least days_ entries.
void SimulationReport::Add(const BalanceSimulator::GameRecord& record) {
    ++games_;
    finished_ += record.finished;
    weekVideos_ += record.weekVideos;
    chains_ += record.chainsPlayed;
    for (int day = 0; day < days_; ++day) {
        gameOversAtDay_[day] += record.gameOversAtDay[day];
        playsAtDay_[day] += record.playsAtDay[day];
        for (int stat = 0; stat < 3; ++stat) failedStatsAtDay_[day][stat] += record.failedStatsAtDay[day][stat];
        // NaN marks a day this game never passed. Skipping it means a day's percentiles describe
        // just the games that got through it, and keeps NaN out of the sort in Money, where it
        // would break the ordering.
        if (std::isnan(record.moneyAtDay[day])) continue;
        // Each amount is stored twice, once for its strategy and once for the pool of all players.
        AddMoney(record.basePlayer, day, record.moneyAtDay[day]);
        AddMoney(kEveryone, day, record.moneyAtDay[day]);
    }
    for (int i = 0; i < 3; ++i) {
        gameOversByStat_[i] += record.gameOversByStat[i];
        recoveries_[i] += record.recoveries[i];
    }
    // Makes the bucket for this count exist: 7 answers on a histogram of size 1 widen it to 8.
    if (record.answers >= static_cast<int>(answersHistogram_.size())) answersHistogram_.resize(record.answers + 1, 0);
    ++answersHistogram_[record.answers];
    for (int player : {record.basePlayer, kEveryone}) {
        // The first game sets the maximum outright, so the starting value never competes with real
        // amounts. The game counter must therefore go up after this line.
        maxMoney_[player] = gamesBy_[player] ? std::max(maxMoney_[player], record.maxMoney) : record.maxMoney;
        ++gamesBy_[player];
    }
}

// Sorts a copy, so the stored sample stays as it is and every call pays for a sort. A day without
// samples gives 0 for all three values, which looks the same as having no money; Finish tests for
// that case itself.
SimulationReport::Percentiles SimulationReport::Money(int day, int player) const {
    if (day < 0 || day >= days_) return {};
    std::vector<double> sorted = money_[player][day].values;
    std::sort(sorted.begin(), sorted.end());
    return {At(sorted, 0.1), At(sorted, 0.5), At(sorted, 0.9)};
}

// Finds the same rank as At, but by walking the histogram until the running count passes it. With
// two games of 30 answers and two of 40, the median wants rank floor(0.5 * 3 + 0.5) = 2; after 30
// the count is 2, not yet past it, so the result is 40.
SimulationReport::Percentiles SimulationReport::AnswersPerGame() const {
    auto at = [this](double fraction) {
        long long wanted = static_cast<long long>(std::floor(fraction * (games_ - 1) + 0.5)), seen = 0;
        for (std::size_t answers = 0; answers < answersHistogram_.size(); ++answers) {
            seen += answersHistogram_[answers];
            if (seen > wanted) return static_cast<double>(answers);
        }
        return 0.0;
    };
    if (games_ == 0) return {};
    return {at(0.1), at(0.5), at(0.9)};
}

// Game overs per answer given on the day, not per game: 3 game overs in 12 answers give 0.25. A
// day without answers gives 0 instead of dividing by zero.
double SimulationReport::FailureRate(int day) const {
    if (day < 0 || day >= days_ || playsAtDay_[day] == 0) return 0;
    return static_cast<double>(gameOversAtDay_[day]) / static_cast<double>(playsAtDay_[day]);
}

// Returns 0-based days, most game overs first. The stable sort puts the earlier day first on a
// tie, and days without a game over are dropped, so the list can be shorter than count. With game
// overs 0, 4, 7, 4 and count 2 the result is days 2 and 1.
std::vector<int> SimulationReport::WorstDays(int count) const {
    std::vector<int> days(days_);
    std::iota(days.begin(), days.end(), 0);
    std::stable_sort(days.begin(), days.end(), [this](int a, int b) { return gameOversAtDay_[a] > gameOversAtDay_[b]; });
    days.erase(std::remove_if(days.begin(), days.end(), [this](int day) { return gameOversAtDay_[day] == 0; }), days.end());
    if (static_cast<int>(days.size()) > count) days.resize(count);
    return days;
}

// Adds one entry per item in catalog order, which callers rely on to match items by index.
void SimulationReport::Finish(const ShopCatalog& shop) {
    for (const ShopCatalog::Item& item : shop.items()) {
        Affordable entry;
        entry.item = item;
        for (int player = 0; player <= kPlayers; ++player) {
            // Compares with the most money held at any moment of any game, while the day below
            // uses the median at the day's end. An item can therefore be affordable in some game
            // and still have no day.
            entry.everAffordable |= gamesBy_[player] > 0 && maxMoney_[player] >= item.price;
            if (gamesBy_[player] == 0) {
                entry.day[player] = -1;
                continue;
            }
            // Stops at the first day whose median covers the price, even if the median falls again
            // later. With medians 80 and 120 and a price of 100, the entry gets day 2. The test
            // for samples keeps the 0 of an unreached day from counting as a median.
            for (int day = 0; day < days_ && entry.day[player] == 0; ++day)
                if (!money_[player][day].values.empty() && Money(day, player).median >= item.price) entry.day[player] = day + 1;
        }
        affordable_.push_back(entry);
    }
}

void SimulationReport::Print(std::ostream& out) const {
    // These settings stay on the stream after Print returns.
    out << std::fixed << std::setprecision(1);
    out << games_ << " games, strategy " << BalanceSimulator::StrategyName(options_.strategy) << ", seed "
        << options_.seed << ", videos watched with chance " << options_.videoChance << "\n";
    out << finished_ << " reached the end of the story; " << chains_ << " bonus chains played, " << weekVideos_
        << " week rewards tripled\n\n";
    // The 0LL start makes the sum run in long long.
    long long overs = std::accumulate(gameOversAtDay_.begin(), gameOversAtDay_.end(), 0LL);
    // The max avoids a division by zero when no game was played.
    out << "Game overs: " << overs << " (" << static_cast<double>(overs) / std::max(games_, 1) << " a game)\n";
    for (int stat = 0; stat < 3; ++stat) out << "  " << kStatNames[stat] << " below 1: " << gameOversByStat_[stat] << "\n";
    out << "The ten worst days:\n";
    for (int day : WorstDays(10))
        out << "  day " << day + 1 << ": " << gameOversAtDay_[day] << " game overs, " << 100 * FailureRate(day)
            << "% of answers (" << kStatNames[0] << " " << failedStatsAtDay_[day][0] << ", " << kStatNames[1] << " "
            << failedStatsAtDay_[day][1] << ", " << kStatNames[2] << " " << failedStatsAtDay_[day][2] << ")\n";
    out << "Restarts:\n";
    for (int i = 0; i < 3; ++i) out << "  " << kRecoveryNames[i] << ": " << recoveries_[i] << "\n";
    Percentiles answers = AnswersPerGame();
    out << "Days played a game (answers, retries and bonus levels included): median " << answers.median << ", 10% "
        << answers.p10 << ", 90% " << answers.p90 << "\n\n";
    out << "Money at the end of the day (10% / median / 90%):\n";
    for (int day = 0; day < days_; ++day) {
        // Prints every tenth day and the last one: a story of 25 days shows days 10, 20 and 25.
        if (day % 10 != 9 && day != days_ - 1) continue;
        Percentiles money = Money(day);
        out << "  day " << std::setw(3) << day + 1 << ": " << std::setw(9) << money.p10 << " " << std::setw(9)
            << money.median << " " << std::setw(9) << money.p90 << "\n";
    }
    out << "\nShop items: the day the median player of each strategy can afford them\n";
    if (affordable_.empty()) out << "  (the content has no items with a price)\n";
    for (const Affordable& entry : affordable_) {
        out << "  " << entry.item.kind << " " << entry.item.name << " (" << entry.item.price << "):";
        // Strategies that played no game hold -1 and are left out of the line.
        for (int player = 0; player <= kPlayers; ++player)
            if (entry.day[player] >= 0) out << " " << PlayerName(player) << " " << DayText(entry.day[player]);
        out << "\n";
    }
    out << "Never affordable in any game:";
    // Counts the items and also picks the separator: a space before the first name, a comma before
    // later ones.
    int never = 0;
    for (const Affordable& entry : affordable_)
        if (!entry.everAffordable) out << (never++ ? ", " : " ") << entry.item.name;
    out << (never ? "\n" : " none\n");
    out << "\nNo-win days (no answer keeps every stat above 0 from a reachable state):";
    if (noWin_.empty()) out << " none";
    out << "\n";
    for (const NoWinDays::Finding& finding : noWin_)
        out << "  day " << finding.day + 1 << (finding.bonusStep >= 0 ? " bonus level " + std::to_string(finding.bonusStep + 1) : "")
            << " (" << finding.level << ") from " << finding.state.motherMood << "/" << finding.state.babyHealth << "/"
            << finding.state.morality << "\n";
}

Json SimulationReport::ToJson() const {
    Json json;
    json["games"] = games_;
    json["strategy"] = BalanceSimulator::StrategyName(options_.strategy);
    json["seed"] = options_.seed;
    json["videoChance"] = options_.videoChance;
    json["finished"] = finished_;
    json["bonusChains"] = chains_;
    json["weekVideos"] = weekVideos_;
    Json byStat = Json::object();
    for (int stat = 0; stat < 3; ++stat) byStat[kStatNames[stat]] = gameOversByStat_[stat];
    json["gameOversByStat"] = byStat;
    Json restarts = Json::object();
    restarts["restartLevel"] = recoveries_[0];
    restarts["skipLevel"] = recoveries_[1];
    restarts["restartWeek"] = recoveries_[2];
    json["restarts"] = restarts;
    Percentiles answers = AnswersPerGame();
    json["answersPerGame"] = {{"p10", answers.p10}, {"median", answers.median}, {"p90", answers.p90}};
    Json days = Json::array();
    // All days are written here, not every tenth as in Print.
    for (int day = 0; day < days_; ++day) {
        Percentiles money = Money(day);
        days.push_back({{"day", day + 1},
                        {"gameOvers", gameOversAtDay_[day]},
                        {"gameOversByStat", {{kStatNames[0], failedStatsAtDay_[day][0]},
                                             {kStatNames[1], failedStatsAtDay_[day][1]},
                                             {kStatNames[2], failedStatsAtDay_[day][2]}}},
                        {"answers", playsAtDay_[day]},
                        {"failureRate", FailureRate(day)},
                        {"money", {{"p10", money.p10}, {"median", money.median}, {"p90", money.p90}}}});
    }
    json["days"] = days;
    Json worst = Json::array();
    for (int day : WorstDays(10)) worst.push_back(day + 1);
    json["worstDays"] = worst;
    Json items = Json::array();
    for (const Affordable& entry : affordable_) {
        Json item = {{"kind", entry.item.kind}, {"name", entry.item.name}, {"price", entry.item.price},
                     {"everAffordable", entry.everAffordable}};
        Json byPlayer = Json::object();
        // A strategy without games gets no key, while one whose median never covers the price gets
        // null, so a reader can tell the two apart.
        for (int player = 0; player <= kPlayers; ++player)
            if (entry.day[player] >= 0) byPlayer[PlayerName(player)] = entry.day[player] > 0 ? Json(entry.day[player]) : Json();
        item["affordableDay"] = byPlayer;
        items.push_back(item);
    }
    json["items"] = items;
    Json noWin = Json::array();
    // bonusLevel is null when the finding is on the story's own day. The state is an array in the
    // order mother mood, baby health, morality.
    for (const NoWinDays::Finding& finding : noWin_)
        noWin.push_back({{"day", finding.day + 1},
                         {"bonusLevel", finding.bonusStep >= 0 ? Json(finding.bonusStep + 1) : Json()},
                         {"level", finding.level},
                         {"state", {finding.state.motherMood, finding.state.babyHealth, finding.state.morality}}});
    json["noWinDays"] = noWin;
    return json;
}
