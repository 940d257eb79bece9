/*
 * Checks how event parameters are built, merged and turned into text. The lists are ordered key
 * and value pairs, so the comparisons cover the order as well as the contents. Merging goes
 * through the lists in the order given, and the first one to name a key settles both its value and
 * its place.
 */
#include <gtest/gtest.h>

#include "services/AnalyticsParameters.h"

namespace {
TEST(AnalyticsParameters, TheStandardParametersComeInTheirOrder) {
    AnalyticsParameters standard = StandardParameters(2, 5, 1);
    EXPECT_EQ(standard, (AnalyticsParameters{{"week", 2}, {"level", 5}, {"progression", 1}}));
}

TEST(AnalyticsParameters, CombineKeepsTheFirstValueOfAKeyAndTheOrderOfFirstAppearance) {
    AnalyticsParameters standard = StandardParameters(1, 4, 1);
    AnalyticsParameters own = {
        {"placement_type", AnalyticsEnum{"week_reward"}}, {"level", 99}, {"week", std::string("x")}};
    AnalyticsParameters extra = {{"description", std::string("day4")}, {"placement_type", AnalyticsEnum{"other"}}};
    // The standard list comes first, so its level 4 beats 99 and its week 1 beats "x". Of the
    // later lists only placement_type and description are new keys, and they are appended in that
    // order.
    EXPECT_EQ(Combine({&standard, &own, &extra}), (AnalyticsParameters{{"week", 1},
                                                                       {"level", 4},
                                                                       {"progression", 1},
                                                                       {"placement_type", AnalyticsEnum{"week_reward"}},
                                                                       {"description", std::string("day4")}}));
    // With the lists swapped, level sits at index 1 behind placement_type and keeps 99 instead of
    // 4.
    EXPECT_EQ(Combine({&own, &standard}).at(1).second, AnalyticsValue(99));
    AnalyticsParameters none;
    EXPECT_TRUE(Combine({&none, &none}).empty());
    EXPECT_EQ(Combine({&none, &standard}), standard);
}

TEST(AnalyticsParameters, ValuesAreSentAsTheServiceReadsThem) {
    const std::pair<AnalyticsValue, std::string> cases[] = {
        {42, "42"},
        {-3, "-3"},
        {true, "True"},
        {false, "False"},
        {std::string("Sofa 2"), "Sofa 2"},
        {"literal", "literal"},  // a string literal stays a string, not a bool
        {AnalyticsEnum{"Living"}, "Living"},
        {2.5, "2.5"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(AnalyticsValueText(value), text);
    EXPECT_TRUE(std::holds_alternative<std::string>(AnalyticsValue("literal")));
}
}  // namespace
