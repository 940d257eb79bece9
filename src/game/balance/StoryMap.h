#pragma once

#include <filesystem>
#include <string>

#include "game/balance/SimulationReport.h"
#include "game/balance/StoryModel.h"

// One self-contained page (no scripts, no outside files) with the whole story
// for its writers: the days by trimester and week with their question and
// answers in one language, the stat and money changes, rewarded answers, bonus
// chains as side branches, gift and forced-outfit stretches, decoration days,
// the baby naming, the ending, and the simulated failure rate per day.
class StoryMap {
public:
    // report may be null: the page then has no failure rates.
    static std::string Html(const StoryModel& story, const SimulationReport* report, const ABVariables& ab,
                            int language);
    static bool Write(const std::filesystem::path& file, const std::string& html, std::string& error);
    static std::string Escape(const std::string& text);
};
