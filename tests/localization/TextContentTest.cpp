/*
 * Validates the shipped text table itself, not the code that shows it. Most checks read the JSON
 * directly, comparing names and order with the constants compiled into the database class and each
 * translation with its English text. The last test loads the table through the component and reads
 * the language names from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../services/TempEngine.h"
#include "localization/LocalizationDatabase.h"
#include "localization/LocalizationInstall.h"

// Checks over every authored text record.
namespace {
using Json = nlohmann::json;

// Counting bytes is enough for UTF-8 text, since '@' is ASCII and cannot occur inside a multi-byte
// character.
std::size_t CountAt(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '@'));
}

TEST(AuthoredTexts, EveryTextFilePassesTheContentCheck) {
    auto errors = CheckLocalizationContent(TempEngine::AssetsDirectory());
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

TEST(AuthoredTexts, TheNamedEntriesAreAllThereInTheirOrder) {
    Json table = TempContent::ReadAsset(LocalizationDatabase::kFile);
    // Stops the test on a wrong size, because the loop below indexes the list up to kEntryCount.
    ASSERT_EQ(table["entries"].size(), LocalizationDatabase::kEntryCount);
    for (std::size_t i = 0; i < LocalizationDatabase::kEntryCount; ++i)
        EXPECT_EQ(table["entries"][i]["name"], std::string(LocalizationDatabase::kEntryNames[i])) << "entry " << i;
}

TEST(AuthoredTexts, EveryRecordHasNineStringsAndKeepsItsPlaceholders) {
    Json table = TempContent::ReadAsset(LocalizationDatabase::kFile);
    std::size_t records = 0;
    for (const char* list : {"entries", "extraEntries"}) {
        for (const Json& record : table[list]) {
            std::string name = record["name"];
            SCOPED_TRACE(name);
            ++records;
            const Json& locals = record["locals"];
            ASSERT_EQ(locals.size(), 9u);
            // English sets the reference: if it holds one "@", the other eight texts must hold
            // exactly one too.
            std::size_t english = CountAt(locals[0]);
            for (std::size_t i = 0; i < 9; ++i) {
                ASSERT_TRUE(locals[i].is_string()) << "language " << i;
                std::string text = locals[i];
                EXPECT_FALSE(text.empty()) << "language " << i;
                EXPECT_EQ(CountAt(text), english) << "language " << i << ": " << text;
            }
        }
    }
    // Confirms that the loops visited both lists in full, so an empty table cannot pass unnoticed.
    EXPECT_EQ(records, LocalizationDatabase::kEntryCount + table["extraEntries"].size());
    EXPECT_GT(table["extraEntries"].size(), 0u);
}

TEST(AuthoredTexts, EachLanguageNameIsWrittenInItsOwnLanguage) {
    TempEngine test;
    auto* database = test.scene->CreateRoot("LocalizationDatabase")->AddComponent<LocalizationDatabase>();
    using E = LocalizationDatabase::Entry;
    EXPECT_EQ(database->Data(E::JAPANESE).GetString(1), "日本語");
    EXPECT_EQ(database->Data(E::RUSSIAN).GetString(2), "РУССКИЙ");
    // The other slots name the language in that slot's language.
    EXPECT_EQ(database->Data(E::JAPANESE).GetString(5), "JAPONAIS");
    // The inner bound is inclusive: LanguageLength is itself a valid index here, not a count.
    for (E entry : {E::FRENCH, E::GERMAN, E::SPANISH, E::KOREAN})
        for (int i = 0; i <= LocalizationDatabase::LanguageLength; ++i)
            EXPECT_FALSE(database->Data(entry).GetString(i).empty());
}
}  // namespace
