/*
 * Finds text labels by the tail of their scene path. The constructor walks the engine's objects
 * once and groups the labels by name; Find picks the group of the path's last part and checks the
 * parents upwards. The index is a snapshot of plain pointers, so labels created, renamed or
 * destroyed later call for a new one.
 */
#include "localization/LabelIndex.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/widgets/TextLabel.h"

namespace {
// The parts are views into path and must not outlive it. "a/b" gives two parts, and "a/" gives "a"
// and an empty one.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

bool EndsWithPath(const SceneObject& object, const std::vector<std::string_view>& parts) {
    const SceneObject* current = &object;
    for (std::size_t i = parts.size(); i-- > 0;) {
        // Running out of parents before parts means the path is longer than the object's own,
        // which is no match.
        if (!current || current->name() != parts[i]) return false;
        current = current->parent();
    }
    return true;
}
}  // namespace

LabelIndex::LabelIndex(const Engine& engine) {
    engine.ForEachObject([this](SceneObject& object) {
        if (object.GetComponent<TextLabel>()) byName_[object.name()].push_back(&object);
    });
}

std::vector<TextLabel*> LabelIndex::Find(std::string_view path) const {
    std::vector<TextLabel*> found;
    // An empty path would split into one empty part and match labels without a name.
    if (path.empty()) return found;
    auto parts = Split(path);
    auto named = byName_.find(std::string(parts.back()));
    if (named == byName_.end()) return found;
    for (SceneObject* object : named->second)
        if (EndsWithPath(*object, parts)) found.push_back(object->GetComponent<TextLabel>());
    return found;
}

// With several matches, the one met first when the index was built wins.
TextLabel* LabelIndex::FindFirst(std::string_view path) const {
    auto found = Find(path);
    return found.empty() ? nullptr : found.front();
}
