#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// The named interface texts, in their fixed order (the text file lists them so).
#define TENDRELL_LOCALIZATION_ENTRIES(X) \
    X(SETTINGS) X(VIBRATION) X(ON) X(OFF) X(RUSSIAN) X(JAPANESE) X(CHINESE) X(FRENCH) X(GERMAN) X(SPANISH) \
    X(KOREAN) X(WEEKCOMPLETE) X(WEEKLYPAY) X(CLAIMX3) X(CONTINUE) X(LULLANOX) X(TAPTOPLAY) X(CLASSICLEVEL) \
    X(BOHEMIANLEVEL) X(MODERNLEVEL) X(UPGRADE) X(CLASSIC) X(BOHEMIAN) X(MODERN) X(LIVINGROOM) X(BEDROOM) \
    X(BATHROOM) X(CARUPGRADE) X(MAX) X(BUY) X(SELECT) X(WATCHAD) X(FAIL) X(REVIVE) X(RESTARTWEEK) \
    X(LETSUPGRADETHEROOM) X(UNLOCKSPECIALSCENE) X(FLIRT) X(PLAY) X(NOTHANKS) X(FREEGIFT) X(MORETIMEWITHHENRY) \
    X(CATCHUPWITHJIM) X(FINDOUTWHATHAPPENED) X(CONFRONTTHEM) X(PACKAGUN) X(KICKSHANAOUT) X(CARCHASE) X(ANNA) \
    X(ACCEPT) X(ADVERTISING) X(ANALYTICSSUPPORT) X(BACK) X(IFYOUDONTGIVE) X(THANKSFORLEARNING) X(HIWEHOPEYOU) \
    X(WARNING) X(HEREISTHECONTROLS) X(HOWYOURDATA) X(MAKELULLANOX) X(SPECIALLEVEL) X(AWESOMEISUPPORT) \
    X(IUNDERSTAND) X(LETMEFIXMY) X(HEREARETHELINKS) X(MANAGEDATASETTINGS) X(NEXT) X(YOUARELIMITING) \
    X(THEREISNOMORE) X(RESTARTGAME) X(ITSABOY) X(ITSAGIRL) X(SPECIALGIFT) X(HELPCONRADFINDJIM) \
    X(INVESTIGATEHANS) X(LULLANOXSPECIAL)

// The one global language index and the named interface texts in nine
// languages: 0 English, 1 Japanese, 2 Russian, 3 Chinese simplified,
// 4 Chinese traditional, 5 French, 6 German, 7 Spanish, 8 Korean. The texts
// come from texts/LocalizationDatabase.json: "entries" (the named texts, in
// the order above) and "extraEntries" (texts reached only by name, such as
// the static-text bindings). The object survives scene changes.
class LocalizationDatabase : public Component {
    TENDRELL_COMPONENT(LocalizationDatabase)
public:
    static constexpr int LanguageLength = 8;  // the highest language index
    static constexpr const char* kFile = "texts/LocalizationDatabase.json";
    static constexpr const char* kLanguageKey = "GlobalLanguageNum";

    enum class Entry {
#define TENDRELL_ENTRY_ENUM(name) name,
        TENDRELL_LOCALIZATION_ENTRIES(TENDRELL_ENTRY_ENUM)
#undef TENDRELL_ENTRY_ENUM
    };
    static constexpr auto kEntryNames = std::to_array<std::string_view>({
#define TENDRELL_ENTRY_NAME(name) #name,
        TENDRELL_LOCALIZATION_ENTRIES(TENDRELL_ENTRY_NAME)
#undef TENDRELL_ENTRY_NAME
    });
    static constexpr std::size_t kEntryCount = kEntryNames.size();

    bool isShowInspectorItems = false;  // editor aids: no effect in play
    int testLanguage = 0;

    static LocalizationDatabase* Instance();
    static void SetInstance(LocalizationDatabase* database);
    void EditorInstance() { SetInstance(this); }

    // The language index. Before the database has set it, the stored value
    // (read through the value cache, default 0).
    static int GlobalLanguageNum();
    static void SetGlobalLanguageNum(int value);
    static bool IsGlobalLanguageInited();

    // The text of a named entry in the current language; empty without a database.
    static std::string Text(Entry entry);
    // The text of a named or extra entry in the current language; fallback
    // without a database, without the entry or where its language is empty.
    static std::string TextOr(std::string_view name, const std::string& fallback);
    // Each named entry as a property, e.g. LocalizationDatabase::WEEKCOMPLETE().
#pragma push_macro("FAIL")
#pragma push_macro("MAX")
#undef FAIL
#undef MAX
#define TENDRELL_ENTRY_PROPERTY(name) \
    static std::string name() { return Text(Entry::name); }
    TENDRELL_LOCALIZATION_ENTRIES(TENDRELL_ENTRY_PROPERTY)
#undef TENDRELL_ENTRY_PROPERTY
#pragma pop_macro("MAX")
#pragma pop_macro("FAIL")
    // The heroine's name in language i.
    static std::string Anna(int i);

    static void NextLanguage();
    static void PrevLanguage();
    // Refreshes the language name of the settings panel (through
    // languageChanged) and the static texts.
    static void OnLanguageChange();
    // Listeners run on every language change, before the static texts.
    static Event<>& languageChanged();

    static int GetDeviceLanguage();
    // The index a device language tag selects on the first start.
    static int LanguageFromTag(std::string_view tag);

    const LocalizationData& Data(Entry entry) const { return entries_[static_cast<std::size_t>(entry)]; }
    // A named entry or an extra entry; null when there is none of that name.
    const LocalizationData* Find(std::string_view name) const;

    // Content errors of the text file under assets, each naming file and field.
    static std::vector<std::string> CheckContent(const std::filesystem::path& assets);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Load(const std::filesystem::path& assets);

    std::array<LocalizationData, kEntryCount> entries_;
    std::vector<LocalizationData> extraEntries_;
};
