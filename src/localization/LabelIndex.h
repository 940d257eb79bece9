#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Engine;
class SceneObject;
class TextLabel;

// The text labels of every loaded scene, inactive ones included, found by a
// path read from the end: "WeekRewardPanel/TitleText" matches a label object
// named TitleText whose parent is named WeekRewardPanel, wherever it sits.
class LabelIndex {
public:
    explicit LabelIndex(const Engine& engine);

    std::vector<TextLabel*> Find(std::string_view path) const;
    TextLabel* FindFirst(std::string_view path) const;

private:
    // In the scenes' depth-first order, so repeated lookups agree.
    std::unordered_map<std::string, std::vector<SceneObject*>> byName_;
};
