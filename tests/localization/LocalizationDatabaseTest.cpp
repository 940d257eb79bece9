/*
 * Tests the table of game texts and the language index that selects a column in it. The index is
 * static and is kept in both the preferences and a cache; creating the database settles it from
 * the stored value or, failing that, from the device tag. Each test therefore builds its own
 * engine with the wanted tag, stored number or content directory, and adds the database
 * afterwards. The later tests spoil copies of the text file, to see what the load logs, what the
 * content check reports and what the game then shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../services/TempEngine.h"
#include "game/base/CacheUtil.h"
#include "localization/LocalizationDatabase.h"

namespace {
using Entry = LocalizationDatabase::Entry;

// The name can be changed so that a second database can stand beside the first and be looked up on
// its own.
LocalizationDatabase* CreateDatabase(TempEngine& test, const std::string& name = "LocalizationDatabase") {
    return test.scene->CreateRoot(name)->AddComponent<LocalizationDatabase>();
}

TempEngine::Options WithLanguage(const std::string& language) {
    TempEngine::Options options;
    options.language = language;
    return options;
}

struct DeviceCase {
    const char* tag;
    int index;
};

// For Chinese the script decides before the region: zh-HK gives 4, but zh-Hans-HK gives 3. A
// lower-case region after an underscore, as in zh_tw, is understood too. Languages outside the
// table, such as pt-BR and it, end at 0.
TEST(LocalizationDatabaseFirstStart, DeviceLanguageSelectsAndStoresTheIndex) {
    const DeviceCase cases[] = {
        {"en-US", 0},      {"ja-JP", 1},   {"ru", 2},    {"zh", 3},    {"zh-Hans", 3}, {"zh-CN", 3},
        {"zh-SG", 3},      {"zh-Hant", 4}, {"zh-TW", 4}, {"zh-HK", 4}, {"zh-MO", 4},   {"zh-Hant-HK", 4},
        {"zh-Hans-HK", 3}, {"zh_tw", 4},   {"fr-CA", 5}, {"de", 6},    {"es-MX", 7},   {"ko", 8},
        {"ko-KR", 8},      {"pt-BR", 0},   {"it", 0},    {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TempEngine test(WithLanguage(c.tag));
        CreateDatabase(test);
        EXPECT_TRUE(LocalizationDatabase::IsGlobalLanguageInited());
        EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), c.index);
        // The result is stored at once, so the next start finds a stored index and no longer asks
        // the device.
        EXPECT_EQ(test.engine->preferences().GetInt("GlobalLanguageNum", -1), c.index);
    }
}

// The stored 6 is kept, although the tag "ko" alone would give 8.
TEST(LocalizationDatabaseFirstStart, AStoredLanguageWinsOverTheDevice) {
    TempEngine::Options options = WithLanguage("ko");
    options.storedInts["GlobalLanguageNum"] = 6;
    TempEngine test(options);
    CreateDatabase(test);
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 6);
}

// Reading the index before the database exists returns 0 and leaves that 0 in the cache. The
// database then takes it as already settled and stores 0, not the 8 that "ko" would give. Code
// that runs before the database is created must not read the index if the device language is to
// count.
TEST(LocalizationDatabaseFirstStart, AnEarlyReadKeepsZeroThroughTheCache) {
    TempEngine test(WithLanguage("ko"));
    EXPECT_FALSE(LocalizationDatabase::IsGlobalLanguageInited());
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 0);
    CreateDatabase(test);
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 0);
    EXPECT_EQ(test.engine->preferences().GetInt("GlobalLanguageNum", -1), 0);
}

// The step to 6 matters: if the second database worked out the language again from "fr", the index
// would fall back to 5. The extra object is gone after one frame.
TEST(LocalizationDatabaseLifetime, ASecondDatabaseLeavesTheFirstRegisteredAndTheIndexUnchanged) {
    TempEngine test(WithLanguage("fr"));
    LocalizationDatabase* first = CreateDatabase(test);
    LocalizationDatabase::NextLanguage();  // 5 -> 6
    SceneObject& second = *test.scene->CreateRoot("LocalizationDatabase (1)");
    second.AddComponent<LocalizationDatabase>();
    test.Frames(1);
    EXPECT_EQ(LocalizationDatabase::Instance(), first);
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 6);
    EXPECT_EQ(test.engine->FindObject("LocalizationDatabase (1)"), nullptr);
}

// The database starts as a child inside the scene that is unloaded. It survives because it
// detaches itself and becomes a root, and its texts can still be read afterwards.
TEST(LocalizationDatabaseLifetime, LeavesItsParentAndOutlivesItsScene) {
    TempEngine test;
    SceneObject* holder = test.scene->CreateRoot("Managers");
    holder->CreateChild("LocalizationDatabase")->AddComponent<LocalizationDatabase>();
    test.engine->SetActiveScene(test.engine->CreateScene("Other"));
    test.engine->UnloadSceneAsync("Test");
    test.Frames(2);
    ASSERT_NE(LocalizationDatabase::Instance(), nullptr);
    EXPECT_EQ(LocalizationDatabase::Instance()->sceneObject().parent(), nullptr);
    EXPECT_EQ(LocalizationDatabase::SETTINGS(), "SETTINGS");
}

// The instance and the initialised state are static, so they have to be cleared when an engine
// ends or they would leak into the next one. Without a database a text is blank rather than a
// fault.
TEST(LocalizationDatabaseLifetime, ANewEngineStartsWithNoDatabase) {
    {
        TempEngine test;
        CreateDatabase(test);
    }
    TempEngine next;
    EXPECT_EQ(LocalizationDatabase::Instance(), nullptr);
    EXPECT_FALSE(LocalizationDatabase::IsGlobalLanguageInited());
    EXPECT_EQ(LocalizationDatabase::Text(Entry::SETTINGS), "");
}

struct StepCase {
    int from;
    bool next;
    int to;
};

// The nine languages form a ring: next from 8 gives 0, and previous from 0 gives 8. After a step
// the getter, the preference and the cache must agree, or a later read could bring back the old
// language.
TEST(LocalizationDatabaseStepping, WrapsBetweenZeroAndEightAndTellsTheListeners) {
    const StepCase cases[] = {{8, true, 0}, {0, false, 8}, {3, true, 4}, {4, false, 3},
                              {0, true, 1}, {8, false, 7}, {1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " prev"));
        TempEngine::Options options;
        options.storedInts["GlobalLanguageNum"] = c.from;
        TempEngine test(options);
        CreateDatabase(test);
        int refreshed = 0;
        // Added after the database is created, so that only the step is counted; one step must
        // notify exactly once.
        LocalizationDatabase::languageChanged().AddListener([&] { ++refreshed; });
        c.next ? LocalizationDatabase::NextLanguage() : LocalizationDatabase::PrevLanguage();
        EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), c.to);
        EXPECT_EQ(test.engine->preferences().GetInt("GlobalLanguageNum", -1), c.to);
        EXPECT_EQ(CacheUtil::Get("GlobalLanguageNum", -1), c.to);
        EXPECT_EQ(refreshed, 1);
    }
}

// The accessors look up the current index at each call, so a change needs no reload. Anna takes
// the index as an argument instead and gives Japanese or Korean names while the current language
// is 0.
TEST(LocalizationDatabaseTexts, EntriesFollowTheLanguageIndex) {
    TempEngine test(WithLanguage("ja"));
    CreateDatabase(test);
    EXPECT_EQ(LocalizationDatabase::SETTINGS(), "設定");
    EXPECT_EQ(LocalizationDatabase::JAPANESE(), "日本語");
    LocalizationDatabase::SetGlobalLanguageNum(2);
    EXPECT_EQ(LocalizationDatabase::SETTINGS(), "НАСТРОЙКИ");
    EXPECT_EQ(LocalizationDatabase::RUSSIAN(), "РУССКИЙ");
    LocalizationDatabase::SetGlobalLanguageNum(0);
    // The "@" is a placeholder that has to survive in the text returned here.
    EXPECT_NE(LocalizationDatabase::Text(Entry::WEEKCOMPLETE).find('@'), std::string::npos);
    EXPECT_EQ(LocalizationDatabase::Anna(1), "アンナ");
    EXPECT_EQ(LocalizationDatabase::Anna(8), "안나");
    // An index outside the table shows a blank text, never a fault.
    LocalizationDatabase::SetGlobalLanguageNum(12);
    EXPECT_EQ(LocalizationDatabase::SETTINGS(), "");
    EXPECT_EQ(LocalizationDatabase::Anna(-1), "");
}

// A named entry is one object reached in two ways: Find returns the very address that Data gives
// for the enumerator. Extra entries have no enumerator here and are looked up by name; an unknown
// name gives null, so callers must check.
TEST(LocalizationDatabaseTexts, ExtraEntriesAreFoundByNameAndNamedEntriesByEither) {
    TempEngine test;
    LocalizationDatabase* database = CreateDatabase(test);
    ASSERT_NE(database->Find("SKIPLEVEL"), nullptr);
    EXPECT_EQ(database->Find("SKIPLEVEL")->locals.size(), 9u);
    EXPECT_EQ(database->Find("FAIL"), &database->Data(Entry::FAIL));
    EXPECT_EQ(database->Find("NOSUCHTEXT"), nullptr);
}

// A faulty text file is reported with its file and field, and the game goes on.
TEST(LocalizationDatabaseContent, AShortListIsLoggedAtLoadAndShowsBlankInTheMissingLanguages) {
    TempContent content;
    nlohmann::json table = TempContent::ReadAsset(LocalizationDatabase::kFile);
    // Korean is the last column, so erasing it shifts no other language; 8 strings remain where 9
    // are needed.
    table["entries"][1]["locals"].erase(8);  // VIBRATION loses Korean
    content.Write(LocalizationDatabase::kFile, table);
    TempEngine::Options options;
    options.content = content.path;
    options.language = "ko";
    TempEngine test(options);
    CreateDatabase(test);
    // The whole list is compared: one short entry gives one logged error and does not stop the
    // load. Only that entry is blank in Korean, while SETTINGS still shows its text.
    EXPECT_EQ(test.Lines(LogLevel::Error),
              std::vector<std::string>{
                  "texts/LocalizationDatabase.json: entries[1] (VIBRATION): locals: holds 8 strings, needs 9"});
    EXPECT_EQ(LocalizationDatabase::VIBRATION(), "");
    EXPECT_EQ(LocalizationDatabase::SETTINGS(), "설정");
}

// The content directory is left without the text file. The load logs a single error, and the
// language index is still settled, here at 0.
TEST(LocalizationDatabaseContent, AMissingFileLeavesEveryTextBlank) {
    TempContent content;
    TempEngine::Options options;
    options.content = content.path;
    TempEngine test(options);
    CreateDatabase(test);
    EXPECT_EQ(test.Lines(LogLevel::Error), std::vector<std::string>{"texts/LocalizationDatabase.json: file not found"});
    EXPECT_EQ(LocalizationDatabase::SETTINGS(), "");
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 0);
}

// The change made to an intact table, and one message that must be among those reported.
struct ContentCase {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    const char* error;
};

// Entries are matched by position as well as by name, so their order in the file is part of the
// format: a swap is reported as the wrong name at index 2. Names must be unique across both lists,
// and each translation must hold as many "@" as the English text, so a German text with 0 against
// 1 is a fault.
TEST(LocalizationDatabaseContent, TheCheckNamesFileAndFieldOfEveryFault) {
    const ContentCase cases[] = {
        {"eight strings", [](nlohmann::json& t) { t["entries"][2]["locals"].erase(0); },
         "texts/LocalizationDatabase.json: entries[2] (ON): locals: holds 8 strings, needs 9"},
        {"an empty string", [](nlohmann::json& t) { t["entries"][0]["locals"][5] = ""; },
         "texts/LocalizationDatabase.json: entries[0] (SETTINGS): locals[5] (French): empty"},
        {"a lost placeholder", [](nlohmann::json& t) { t["entries"][11]["locals"][6] = "WOCHE GESCHAFFT!"; },
         "texts/LocalizationDatabase.json: entries[11] (WEEKCOMPLETE): locals[6] (German): holds 0 \"@\", English "
         "holds 1"},
        {"an added placeholder", [](nlohmann::json& t) { t["entries"][0]["locals"][8] = "설정 @"; },
         "texts/LocalizationDatabase.json: entries[0] (SETTINGS): locals[8] (Korean): holds 1 \"@\", English holds 0"},
        {"a number", [](nlohmann::json& t) { t["extraEntries"][0]["locals"][3] = 7; },
         "texts/LocalizationDatabase.json: extraEntries[0] (SKIPLEVEL): locals[3]: not a string"},
        {"no list", [](nlohmann::json& t) { t["extraEntries"][1].erase("locals"); },
         "texts/LocalizationDatabase.json: extraEntries[1] (SOUND): locals: missing or not a list"},
        {"a swapped entry", [](nlohmann::json& t) { std::swap(t["entries"][2], t["entries"][3]); },
         "texts/LocalizationDatabase.json: entries[2]: name: expected ON, found OFF"},
        {"a removed entry", [](nlohmann::json& t) { t["entries"].erase(75); },
         "texts/LocalizationDatabase.json: entries[75]: name: missing, expected LULLANOXSPECIAL"},
        {"a name used twice", [](nlohmann::json& t) { t["extraEntries"][0]["name"] = "BACK"; },
         "texts/LocalizationDatabase.json: extraEntries[0]: name: BACK is already used by "
         "texts/LocalizationDatabase.json: entries[52]"},
        {"no entries", [](nlohmann::json& t) { t.erase("entries"); },
         "texts/LocalizationDatabase.json: entries: missing or not a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempContent content;
        nlohmann::json table = TempContent::ReadAsset(LocalizationDatabase::kFile);
        c.spoil(table);
        content.Write(LocalizationDatabase::kFile, table);
        auto errors = LocalizationDatabase::CheckContent(content.path);
        // Searches for the message instead of comparing the whole list, because one change can
        // cause several faults: swapping entries 2 and 3 puts both in the wrong place.
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end())
            << (errors.empty() ? "no errors" : errors.front());
    }
}

// The text breaks off inside the list. The check must turn the parse failure into one message
// instead of letting an exception out.
TEST(LocalizationDatabaseContent, AFileThatIsNoJsonIsOneError) {
    TempContent content;
    content.Write(LocalizationDatabase::kFile, "{\"entries\": [");
    EXPECT_EQ(LocalizationDatabase::CheckContent(content.path),
              std::vector<std::string>{"texts/LocalizationDatabase.json: not a JSON object"});
}

// Covers letters that a fixed offset would miss: ё lies outside the run from а to я, and the
// capital of ÿ lies outside Latin-1. The dotless ı becomes a plain I, ß stays because its usual
// capital form is two letters, and Korean has no case.
TEST(LocalizationData, UpperCasesLatinAndCyrillicAndLeavesOtherScripts) {
    LocalizationData data;
    data.locals = {"Paramètres", "настройки ёж", "œuvre à Noël", "설정", "Straße", "ÿ ı"};
    data.ToUpperAll();
    EXPECT_EQ(data.locals,
              (std::vector<std::string>{"PARAMÈTRES", "НАСТРОЙКИ ЁЖ", "ŒUVRE À NOËL", "설정", "STRAßE", "Ÿ I"}));
}
}  // namespace
