#pragma once

#include <string>
#include <vector>

class Level;
struct LevelOptionData;
class SceneObject;

// The people who speak in a day are figures of its level, named after the
// speaker's English name without spaces and dots ("Dr. Rose" is the figure
// "DrRose"); a talk without a name is the heroine's, "Anna". Someone who
// speaks only an answer's result (asleep, away or on the phone during the
// talk) waits as a hidden figure and comes in when that result shows.
class StoryCast {
public:
    static constexpr const char* kHeroine = "Anna";

    // The figure's name for a speaker's English name.
    static std::string FigureName(const std::string& speaker);
    // The level's figure of that speaker (shown or hidden), or none.
    static SceneObject* Figure(const Level& level, const std::string& speaker);
    // Shows the speaker of the answer's result if that figure waits hidden.
    static void BringIn(const Level& level, const LevelOptionData& option);

    // For the content check: every speaker of the talk and the question is in
    // the scene from the start, every speaker of a result is there or comes
    // in for it, and every hidden figure speaks a result.
    static void CheckSpeakers(const Level& level, const std::string& where, std::vector<std::string>& errors);

private:
    // The English name of a list of names per language; empty is the heroine.
    static std::string English(const std::vector<std::string>& names);
};
