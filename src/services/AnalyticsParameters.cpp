/*
 * Builds the ordered parameter list of an analytics event, merges such lists by key, and turns
 * single values into text.
 */
#include "services/AnalyticsParameters.h"

#include <algorithm>
#include <type_traits>

#include "game/base/Utility.h"

AnalyticsParameters StandardParameters(int week1Based, int level1Based, int progression) {
    return {{"week", week1Based}, {"level", level1Based}, {"progression", progression}};
}

AnalyticsParameters Combine(std::initializer_list<const AnalyticsParameters*> maps) {
    AnalyticsParameters result;
    for (const AnalyticsParameters* map : maps) {
        if (!map) continue;
        for (const auto& entry : *map) {
            // A linear search over the result keeps the send order, which a sorted map would lose.
            // Combining {level 3} with {level 5, week 1} gives level 3, week 1.
            bool known = std::any_of(result.begin(), result.end(),
                                     [&](const auto& taken) { return taken.first == entry.first; });
            if (!known) result.push_back(entry);
        }
    }
    return result;
}

std::string AnalyticsValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Types are compared exactly, so a bool gives "True" and not "1"; the last branch
            // takes what is left, here AnalyticsEnum.
            if constexpr (std::is_same_v<V, int>) return std::to_string(v);
            else if constexpr (std::is_same_v<V, double>) return Utility::DoubleText(v);
            else if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return v.name;
        },
        value);
}
