#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/audio/Sound.h"

// The list of the game's sounds, a JSON file of two arrays:
//   {"music": [{"name": "lnx", "loop": true}, ...], "effects": [{"name": "click"}, ...]}
// An entry may also give "volume", "volumeVariance", "pitch" and "pitchVariance";
// other keys are notes for authors. The clip of a sound is <content>/sounds/<name>.ogg.
class SoundList {
public:
    // The entries, music first, without clips. What cannot be used (the file,
    // a malformed entry, a repeated name) is skipped and described in problems.
    static std::vector<Sound> Read(const std::filesystem::path& file, std::vector<std::string>& problems);
    static std::filesystem::path ClipFile(const std::filesystem::path& content, const std::string& name);
};
