/*
 * Reads the authored content and gathers what is wrong with it as texts in one report. Run first
 * makes sure the story database is there, then checks records, levels, balance, scenes and
 * settings, which add to the same list, so one run can show many errors. CheckLevels builds each
 * distinct level path once and hands bonus levels to CheckChain. PrintAndExitCode turns the report
 * into output and a process result.
 */
#include "game/ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/Level.h"
#include "game/StoryCast.h"
#include "game/StoryDatabase.h"
#include "game/StoryRules.h"
#include "game/WorkLevels.h"
#include "game/balance/BalanceTool.h"
#include "game/base/game_types.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/HouseAdsSdk.h"

namespace {
// A list that is not required may be empty, but once it has texts it needs exactly one per
// language; a required list that is empty is reported as holding 0.
void CheckList(const std::string& where, const char* field, const std::vector<std::string>& list, bool required,
               std::vector<std::string>& errors) {
    if (list.empty() && !required) return;
    if (list.size() != kLanguageCount)
        errors.push_back(where + ": " + field + ": holds " + std::to_string(list.size()) + " texts, needs " +
                         std::to_string(kLanguageCount));
}

std::string RecordFile(const std::string& asset) { return "story/levels/" + asset + ".json"; }
}  // namespace

void ContentCheck::CheckRecords(Report& report) {
    StoryDatabase* story = Engine::Current().Service<StoryDatabase>();
    if (!story) return;
    for (auto& [asset, record] : story->records()) {
        std::string where = RecordFile(asset);
        auto& errors = report.errors;
        CheckList(where, "newQuestionTexts", record->newQuestionTexts, true, errors);
        CheckList(where, "newQuestionPersonNameTexts", record->newQuestionPersonNameTexts, true, errors);
        // These texts are needed only when the record's flag turns that part on, but a half-filled
        // list is reported either way.
        CheckList(where, "newDialogTexts", record->newDialogTexts, record->isDialog, errors);
        CheckList(where, "newDialogPersonNameTexts", record->newDialogPersonNameTexts, record->isDialog, errors);
        CheckList(where, "newThoughtTexts", record->newThoughtTexts, record->isThought, errors);
        CheckList(where, "newThoughtPersonNameTexts", record->newThoughtPersonNameTexts, record->isThought, errors);
        std::size_t options = record->options.size();
        // With isHaveRVOption the count must be exactly 3; otherwise 2 or more will do, so 4
        // answers pass only without the flag.
        if (record->isHaveRVOption && options != 3)
            errors.push_back(where + ": options: a level with isHaveRVOption needs 3 answers, has " + std::to_string(options));
        if (!record->isHaveRVOption && options < 2)
            errors.push_back(where + ": options: a level needs at least 2 answers, has " + std::to_string(options));
        for (std::size_t i = 0; i < options; ++i) {
            const LevelOptionData& option = record->options[i];
            std::string at = where + ": options[" + std::to_string(i) + "]";
            CheckList(at, "newOptionTexts", option.newOptionTexts, false, errors);
            CheckList(at, "newResultTexts", option.newResultTexts, false, errors);
            CheckList(at, "newResultPersonNameTexts", option.newResultPersonNameTexts, false, errors);
        }
    }
    StoryRules::CheckTexts(story->records(), report.errors);
}

// Follows nextLevel from start while the levels are bonus levels, checking each on the way. A
// chain A, B, C with C a normal level ends without an error at C, while A, B, A is stopped by the
// set at the second A. offeringIndex is the slot of the day that starts the chain and stays the
// same for its whole length.
void ContentCheck::CheckChain(const std::string& start, int offeringIndex, const std::string& where, Report& report) {
    TemplateLibrary& templates = Engine::Current().templates();
    std::set<std::string> seen;
    std::string current = start;
    while (true) {
        if (!seen.insert(current).second) {
            report.errors.push_back(where + ": nextLevel: the bonus chain never reaches a level that is not a bonus level");
            return;
        }
        const Template* source = templates.Load(current);
        if (!source) {
            report.errors.push_back(where + ": nextLevel: no template \"" + current + "\"");
            return;
        }
        std::string error;
        auto tree = templates.Build(*source, error);
        // level points into tree, which lives for one turn of the loop, so the next level's name
        // is copied out before the turn ends.
        Level* level = tree ? tree->GetComponent<Level>() : nullptr;
        if (!level) {
            // The build error is used only when no tree came back; a tree without a Level needs
            // its own message.
            report.errors.push_back(source->file + ": " + (tree ? "root: no Level component" : error));
            return;
        }
        if (!level->isBonusLevel) return;
        // A bonus level without its talk never asks its question: the chain would stop there.
        if (!level->levelData) report.errors.push_back(source->file + ": levelData: not set");
        StoryRules::CheckBonusLevel(*level, offeringIndex, source->file, report.errors);
        StoryCast::CheckSpeakers(*level, source->file, report.errors);
        if (level->nextLevel.empty()) {
            report.errors.push_back(source->file + ": nextLevel: a bonus level needs the level played next");
            return;
        }
        current = level->nextLevel;
    }
}

void ContentCheck::CheckLevels(Report& report) {
    auto list = WorkLevels::LoadSO();
    if (!list) {
        report.errors.push_back(std::string("resources/") + WorkLevels::kResourcePath + ".json: missing or not a level list");
        return;
    }
    TemplateLibrary& templates = Engine::Current().templates();
    // authored holds the level paths seen so far; checked holds the starts of bonus chains, so a
    // chain offered by two days is checked once, with the slot of the first.
    std::set<std::string> authored, checked;
    for (std::size_t slot = 0; slot < list->levels.size(); ++slot) {
        const std::string& path = list->levels[slot];
        std::string where = std::string("resources/") + WorkLevels::kResourcePath + ".json: levels[" + std::to_string(slot) + "]";
        if (path.empty()) {
            report.errors.push_back(where + ": empty slot that the story reaches");
            continue;
        }
        // A path seen before is only counted: for the slots a, b, a the report gets 2 authored
        // days and 1 repeated, and a is checked with slot 0.
        if (!authored.insert(path).second) {
            ++report.repeatedDays;
            continue;
        }
        ++report.authoredDays;
        const Template* source = templates.Load(path);
        if (!source) {
            report.errors.push_back(where + ": no template \"" + path + "\"");
            continue;
        }
        std::string error;
        auto tree = templates.Build(*source, error);
        if (!tree) {
            report.errors.push_back(error);
            continue;
        }
        Level* level = tree->GetComponent<Level>();
        if (!level) {
            report.errors.push_back(source->file + ": root: no Level component");
            continue;
        }
        // This does not end the checks of the level, so CheckDay and CheckSpeakers can be given
        // one without levelData.
        if (!level->levelData) report.errors.push_back(source->file + ": levelData: not set");
        StoryRules::CheckDay(*level, static_cast<int>(slot), source->file, report.errors);
        StoryCast::CheckSpeakers(*level, source->file, report.errors);
        if (level->isSpecialBonusOnEnd) {
            if (level->nextLevel.empty())
                report.errors.push_back(source->file + ": nextLevel: a level with isSpecialBonusOnEnd needs the bonus level to start");
            else if (checked.insert(level->nextLevel).second)
                CheckChain(level->nextLevel, static_cast<int>(slot), source->file, report);
        }
    }
    // Repeated and empty slots count here, since the size of the list is what is compared.
    if (list->levels.size() < 197)
        report.errors.push_back(std::string("resources/") + WorkLevels::kResourcePath + ".json: levels: holds " +
                                std::to_string(list->levels.size()) + " slots; the story needs 197");
}

void ContentCheck::CheckScenes(Report& report) {
    Engine& engine = Engine::Current();
    const std::filesystem::path folder = engine.contentDirectory() / "scenes";
    // With an error code a missing folder gives no entries instead of an exception, and the two
    // scenes required below are then reported.
    std::error_code ignored;
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the errors in the same order from run to run.
    std::sort(files.begin(), files.end());
    // Without these two the game cannot start at all.
    for (const char* scene : {"Loading", "Main1"})
        if (!std::filesystem::exists(folder / (std::string(scene) + ".json"), ignored))
            report.errors.push_back("scenes/" + std::string(scene) + ".json: missing; the game cannot start without it");
    for (const auto& file : files) {
        const std::string where = "scenes/" + file.filename().string();
        std::ifstream stream(file);
        nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
        // Each scene is really built to find its errors, and its objects are released before the
        // next file.
        std::vector<std::unique_ptr<SceneObject>> roots;
        std::string error;
        if (document.is_discarded())
            report.errors.push_back(where + ": not valid JSON");
        else if (!engine.templates().BuildSceneRoots(document, where, roots, error))
            report.errors.push_back(error);
    }
}

void ContentCheck::CheckSettings(Report& report) {
    const std::filesystem::path content = Engine::Current().contentDirectory();
    for (std::string& error : HouseAdsSdk::CheckSettings(content)) report.errors.push_back(error);
}

ContentCheck::Report ContentCheck::Run(const std::vector<ExtraCheck>& extraChecks) {
    Report report;
    Engine& engine = Engine::Current();
    // A database already provided is used as it is; either way its load errors come first in the
    // report.
    if (!engine.Service<StoryDatabase>()) engine.Provide(StoryDatabase::Load(engine.contentDirectory()));
    const auto& loadErrors = engine.Service<StoryDatabase>()->loadErrors();
    report.errors.insert(report.errors.end(), loadErrors.begin(), loadErrors.end());
    CheckRecords(report);
    CheckLevels(report);
    BalanceTool::CheckContent(engine, report.errors);
    CheckScenes(report);
    CheckSettings(report);
    // Extra checks write to the same list, so what they find also decides the exit code.
    for (auto& check : extraChecks) check(Engine::Current().contentDirectory(), report.errors);
    return report;
}

int ContentCheck::PrintAndExitCode(const Report& report) {
    for (const std::string& error : report.errors) std::cout << "error: " << error << "\n";
    // Slots past the written days repeat them until their own days are written.
    std::cout << report.authoredDays << " days written, " << report.repeatedDays
              << " slots repeat written days until theirs are written, " << report.errors.size() << " errors\n";
    // Repeated days do not affect the result; one error is enough for 1.
    return report.errors.empty() ? 0 : 1;
}
