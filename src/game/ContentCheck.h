#pragma once

#include "platform/engine/Installer.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Checks an assets folder for the content errors the game would otherwise
// meet in play: short text lists, answers that do not fit the level, bonus
// chains without an end, references to missing assets, reachable empty level
// slots, the story's own rules (StoryRules), scenes that do not build, and
// broken font and ad settings. Used by `tendrell --check-content` and by the tests.
class ContentCheck {
public:
    struct Report {
        std::vector<std::string> errors;
        int authoredDays = 0;
        int repeatedDays = 0;
    };
    // Checks of other subsystems (the text tables) that run with these.
    using ExtraCheck = Installer::ContentCheckFunction;

    // Needs a running engine whose content folder is the one checked.
    static Report Run(const std::vector<ExtraCheck>& extraChecks);
    static int PrintAndExitCode(const Report& report);

private:
    static void CheckRecords(Report& report);
    static void CheckLevels(Report& report);
    static void CheckChain(const std::string& start, int offeringIndex, const std::string& where, Report& report);
    // Every scene file builds (without running its components).
    static void CheckScenes(Report& report);
    // The ad settings read without errors (the desktop checks its font list).
    static void CheckSettings(Report& report);
};
