#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/store/SqlitePreferenceStore.h"
#include "ui/PlayFixture.h"

// The whole game started over a save that an earlier run (or an attacker)
// left on disk: the values are written and flushed through the real store
// first, then `damage` may change the folder, then the game starts and plays
// until the game scene is up.
class SavedGame : public PlayFixture {
public:
    using Value = std::variant<int, std::string>;
    using Saved = std::map<std::string, Value>;
    using Damage = std::function<void(const std::filesystem::path&)>;

    explicit SavedGame(const Saved& saved, const Damage& damage = {})
        : PlayFixture({}, TestEngine::AssetsDirectory(), [&](const std::filesystem::path& folder) { Prepare(folder, saved, damage); }) {
        Wait(4.0);
    }

    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::string Log() const {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    using PlayFixture::Run;
    // Runs one script line; false with the reason when it fails.
    bool Run(const std::string& line, std::string& error) { return runner->RunLine(line, error); }

private:
    static void Prepare(const std::filesystem::path& dir, const Saved& saved, const Damage& damage) {
        {
            auto store = SqlitePreferenceStore::Open(dir);
            for (const auto& [key, value] : saved) {
                if (const int* number = std::get_if<int>(&value)) store->SetInt(key, *number);
                else store->SetString(key, std::get<std::string>(value));
            }
            store->Flush();
        }
        if (damage) damage(dir);
    }
};
