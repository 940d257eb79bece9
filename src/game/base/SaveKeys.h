/*
 * Names the state kept in the preference store, in three groups: fixed keys, prefixes completed
 * with an item's name, and a table that pairs each fixed key with a type and a default. The
 * strings are the identity of the saved values: after a change to one, a value stored under the
 * old text is no longer found by it. A new fixed key needs both a constant and a table row, or a
 * walk over the table misses it.
 */
#pragma once

#include "platform/store/PreferenceStore.h"

// Every value the game saves: its key, its type and its default. Code that
// reads or writes saved state names the key from here, never as a literal.
// Keys built from an item's name are listed by their prefix.
namespace SaveKeys {
inline constexpr const char* currentLevel = "currentLevel";
inline constexpr const char* currentWeek = "currentWeek";
// Kept as text with a default of "100", unlike the Int values around it.
inline constexpr const char* money = "money";
inline constexpr const char* motherMood = "motherMood";
inline constexpr const char* babyHealth = "babyHealth";
inline constexpr const char* morality = "morality";
// Two more sets of the mood, health and morality values start here, under keys separate from the
// plain ones but with the same default of 100, so writing one set leaves the others as they were.
inline constexpr const char* levelWeekMotherMood = "levelWeekMotherMood";
inline constexpr const char* levelWeekBabyHealth = "levelWeekBabyHealth";
inline constexpr const char* levelWeekMorality = "levelWeekMorality";
inline constexpr const char* beginWeekMotherMood = "beginWeekMotherMood";
inline constexpr const char* beginWeekBabyHealth = "beginWeekBabyHealth";
inline constexpr const char* beginWeekMorality = "beginWeekMorality";
inline constexpr const char* babyName = "babyName";
// The table default is -1, so a stored 0 can be told from a value never written.
inline constexpr const char* babyGender = "babyGender";
inline constexpr const char* isVibration = "isVibration";
inline constexpr const char* isSoundOn = "isSoundOn";
inline constexpr const char* ShowRateUs = "ShowRateUs";
inline constexpr const char* SkinGiftTaken = "SkinGiftTaken";
inline constexpr const char* UpgradeRoomTutorial = "UpgradeRoomTutorial";
inline constexpr const char* NextLevelButtonTutorial = "NextLevelButtonTutorial";
// Text written by Utility::SetLastExitTime, holding seconds as a double; Utility takes the default
// "0" to mean never.
inline constexpr const char* lastExitTime = "lastExitTime";
inline constexpr const char* progressCounter = "progressCounter";
inline constexpr const char* RatedUs = "RatedUs";
inline constexpr const char* NotNow = "NotNow";
inline constexpr const char* FirstShow = "FirstShow";
inline constexpr const char* Chapter1Done = "Chapter1Done";
inline constexpr const char* SFX = "SFX";
// Listed in the table as a complete key in spite of its trailing underscore, unlike the prefixes
// further down.
inline constexpr const char* DressPP = "DressPP_";
inline constexpr const char* GiftDressPP = "GiftDressPP_";
inline constexpr const char* WomanHairWearing = "WomanHairWearing";
inline constexpr const char* WomanHatWearing = "WomanHatWearing";
inline constexpr const char* GDPR_accepted = "GDPR_accepted";
inline constexpr const char* GDPRAnalyticsToggle = "GDPRAnalyticsToggle";
inline constexpr const char* GDPRAdsToggle = "GDPRAdsToggle";
inline constexpr const char* countryCode = "countryCode";
inline constexpr const char* HasNotifications = "HasNotifications";
inline constexpr const char* FirstLaunch = "FirstLaunch";
inline constexpr const char* CloseTime = "CloseTime";
inline constexpr const char* GlobalLanguageNum = "GlobalLanguageNum";
// The space is part of the key and must stay for stored values to be found.
inline constexpr const char* LanguageValue = "Language Value";
// Its type in the table is None: whether the key exists is the information, not what it holds.
inline constexpr const char* SetLanguageInSettings = "SetLanguageInSettings";

// Prefixes of the keys built from an item's name.
inline constexpr const char* dressBoughtPrefix = "Dress_";          // + outfit asset + "_buyed"
// Differs from the fixed key WomanHatWearing by the final underscore, which keeps an item's key
// from ever equalling that one.
inline constexpr const char* hairOrHatBoughtPrefix = "WomanHatWearing_";  // + item asset
// With the item key crib the full key is "DecorBuyed_crib".
inline constexpr const char* decorBoughtPrefix = "DecorBuyed_";     // + item key
inline constexpr const char* roomUpgradeLevelPrefix = "RoomUpgradeLevel_";  // + room asset

// One row of kTable; the rows point at string literals, so the pointers stay valid for the whole
// run.
struct Entry {
    const char* key;
    PreferenceType type;  // None: only its presence is tested
    // Text whatever the type: money, a String, and motherMood, an Int, both have "100".
    const char* defaultValue;  // as text; "" for none
};

// The fixed keys, in the order the prefs script command prints them.
inline constexpr Entry kTable[] = {
    {currentLevel, PreferenceType::Int, "0"},
    {currentWeek, PreferenceType::Int, "0"},
    {money, PreferenceType::String, "100"},
    {motherMood, PreferenceType::Int, "100"},
    {babyHealth, PreferenceType::Int, "100"},
    {morality, PreferenceType::Int, "100"},
    {levelWeekMotherMood, PreferenceType::Int, "100"},
    {levelWeekBabyHealth, PreferenceType::Int, "100"},
    {levelWeekMorality, PreferenceType::Int, "100"},
    {beginWeekMotherMood, PreferenceType::Int, "100"},
    {beginWeekBabyHealth, PreferenceType::Int, "100"},
    {beginWeekMorality, PreferenceType::Int, "100"},
    {babyName, PreferenceType::String, ""},
    {babyGender, PreferenceType::Int, "-1"},
    {isVibration, PreferenceType::Int, "1"},
    {isSoundOn, PreferenceType::Int, "1"},
    {ShowRateUs, PreferenceType::Int, "0"},
    {SkinGiftTaken, PreferenceType::Int, ""},
    {UpgradeRoomTutorial, PreferenceType::Int, "0"},
    {NextLevelButtonTutorial, PreferenceType::Int, "0"},
    {lastExitTime, PreferenceType::String, "0"},
    {progressCounter, PreferenceType::Int, "0"},
    {RatedUs, PreferenceType::Int, "0"},
    {NotNow, PreferenceType::Int, ""},
    {FirstShow, PreferenceType::Int, ""},
    {Chapter1Done, PreferenceType::Int, ""},
    {SFX, PreferenceType::Int, "0"},
    {DressPP, PreferenceType::String, "Default"},
    {GiftDressPP, PreferenceType::String, ""},
    {WomanHairWearing, PreferenceType::Int, "0"},
    {WomanHatWearing, PreferenceType::Int, "0"},
    {GDPR_accepted, PreferenceType::Int, "0"},
    {GDPRAnalyticsToggle, PreferenceType::Int, "1"},
    {GDPRAdsToggle, PreferenceType::Int, "1"},
    {countryCode, PreferenceType::String, ""},
    {HasNotifications, PreferenceType::Int, "0"},
    {FirstLaunch, PreferenceType::String, ""},
    {CloseTime, PreferenceType::String, ""},
    {GlobalLanguageNum, PreferenceType::Int, ""},
    {LanguageValue, PreferenceType::Int, ""},
    {SetLanguageInSettings, PreferenceType::None, ""},
};
}  // namespace SaveKeys
