#pragma once

#include <string>

// The eight level bundles: bundle k holds the templates of level numbers
// 31 + 12k to 42 + 12k (list indices one lower).
class LevelBundleTable {
public:
    static constexpr int kCount = 8;
    static constexpr int kLevelsPerBundle = 12;
    static constexpr int kFirstLevel = 31;

    static int FirstLevel(int bundle) { return kFirstLevel + bundle * kLevelsPerBundle; }
    static std::string Name(int bundle) {
        return "level_" + std::to_string(FirstLevel(bundle)) + "-" + std::to_string(FirstLevel(bundle) + kLevelsPerBundle - 1);
    }
    // The bundle the needed-bundle run loads for the saved "currentLevel";
    // -1 below 30 and above 120.
    static int ChooseByCurrentLevel(int currentLevel) {
        if (currentLevel < 30 || currentLevel > 120) return -1;
        if (currentLevel > 113) return 7;
        if (currentLevel > 101) return 6;
        if (currentLevel >= 90) return 5;
        if (currentLevel > 77) return 4;
        if (currentLevel > 65) return 3;
        if (currentLevel > 53) return 2;
        if (currentLevel > 41) return 1;
        return 0;
    }
    // The bundle holding the template of a list index, or -1.
    static int HoldingIndex(int listIndex) {
        int level = listIndex + 1;
        if (level < kFirstLevel || level >= FirstLevel(kCount)) return -1;
        return (level - kFirstLevel) / kLevelsPerBundle;
    }
};
