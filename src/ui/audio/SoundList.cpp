/*
 * Turns the JSON sound list into Sound entries and collects a message for whatever it has to leave
 * out. Read handles the file and its two arrays and passes each element to ReadEntry, which checks
 * the types and fills one Sound. A bad entry costs only itself, and reading goes on with the next
 * one. Clips and players are left unset for the caller.
 */
#include "ui/audio/SoundList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/JsonNumbers.h"

using Json = nlohmann::json;

namespace {
// Reads one entry; false with the reason when it cannot be used.
bool ReadEntry(const Json& entry, AudioGroup group, Sound& sound, std::string& error) {
    if (!entry.is_object()) return (error = "expected an object", false);
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
        return (error = "name: expected a non-empty string", false);
    // The name is taken first so that the messages below can say which sound is at fault.
    sound.name = entry["name"].get<std::string>();
    sound.mixer = group;
    if (entry.contains("loop")) {
        if (!entry["loop"].is_boolean()) return (error = sound.name + ": loop: expected true or false", false);
        sound.loop = entry["loop"].get<bool>();
    }
    // Each key is paired with the member it fills, so one loop checks and copies all four numbers.
    const std::pair<const char*, float Sound::*> numbers[] = {{"volume", &Sound::volume},
                                                              {"volumeVariance", &Sound::volumeVariance},
                                                              {"pitch", &Sound::pitch},
                                                              {"pitchVariance", &Sound::pitchVariance}};
    for (const auto& [key, member] : numbers) {
        // A missing key keeps the default from Sound, such as 0.75 for the volume.
        if (!entry.contains(key)) continue;
        if (!FitsFloat(entry[key])) return (error = sound.name + ": " + key + ": expected a number", false);
        sound.*member = entry[key].get<float>();
    }
    return true;
}
}  // namespace

std::vector<Sound> SoundList::Read(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::vector<Sound> sounds;
    std::ifstream stream(file);
    if (!stream) {
        problems.push_back(file.string() + ": file not found");
        return sounds;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches together with valid JSON that is not an object.
    Json document = Json::parse(stream, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problems.push_back(file.string() + ": expected a JSON object");
        return sounds;
    }
    // One set serves both arrays, so an effect cannot reuse the name of a music track. Lookups by
    // name therefore have a single match.
    std::set<std::string> names;
    for (auto [key, group] : {std::pair{"music", AudioGroup::Music}, std::pair{"effects", AudioGroup::Effects}}) {
        // Either array may be absent without being reported as a problem.
        if (!document.contains(key)) continue;
        const Json& entries = document[key];
        if (!entries.is_array()) {
            problems.push_back(file.string() + ": " + key + ": expected an array");
            continue;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Sound sound;
            std::string error;
            std::string where = file.string() + ": " + key + "[" + std::to_string(i) + "]: ";
            // The name is recorded only once the entry has passed, so a malformed entry does not
            // block a later valid one of the same name.
            if (!ReadEntry(entries[i], group, sound, error)) {
                problems.push_back(where + error);
            } else if (!names.insert(sound.name).second) {
                problems.push_back(where + "the name \"" + sound.name + "\" is listed twice");
            } else {
                sounds.push_back(sound);
            }
        }
    }
    return sounds;
}

std::filesystem::path SoundList::ClipFile(const std::filesystem::path& content, const std::string& name) {
    return content / "sounds" / (name + ".ogg");
}
