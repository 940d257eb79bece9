#include <gtest/gtest.h>

#include "content/LevelBundleTable.h"

namespace {
// The saved "currentLevel" picks the bundle by these boundaries (90 is the
// one "or above" among the "above"s); outside 30 to 120 none is picked.
TEST(LevelBundleTable, TheSavedLevelPicksTheBundle) {
    const std::pair<int, int> cases[] = {
        {-1, -1}, {0, -1}, {29, -1}, {30, 0},  {41, 0},  {42, 1},  {53, 1},  {54, 2},  {65, 2},   {66, 3},
        {77, 3},  {78, 4}, {89, 4},  {90, 5},  {101, 5}, {102, 6}, {113, 6}, {114, 7}, {120, 7}, {121, -1},
        {125, -1}, {196, -1}};
    for (auto [level, bundle] : cases) EXPECT_EQ(LevelBundleTable::ChooseByCurrentLevel(level), bundle) << level;
}

TEST(LevelBundleTable, NamesAndTheSlotsEachBundleHolds) {
    EXPECT_EQ(LevelBundleTable::Name(0), "level_31-42");
    EXPECT_EQ(LevelBundleTable::Name(5), "level_91-102");
    EXPECT_EQ(LevelBundleTable::Name(7), "level_115-126");
    const std::pair<int, int> slots[] = {{29, -1}, {30, 0}, {41, 0}, {42, 1}, {113, 6}, {114, 7}, {125, 7}, {126, -1}};
    for (auto [index, bundle] : slots) EXPECT_EQ(LevelBundleTable::HoldingIndex(index), bundle) << index;
}
}  // namespace
