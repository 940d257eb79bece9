/*
 * Hooks the localization components into the application: their types go into the engine's
 * registry, their script commands to each ScriptRunner the installer sets up, and their content
 * check into the installer's list. InstallLocalization is the entry point and merely passes the
 * other functions on, so they can also be called without an Installer. The script side talks to
 * LocalizationDatabase through its static functions and keeps no state here.
 */
#include "localization/LocalizationInstall.h"

#include "platform/engine/Installer.h"
#include "localization/LanguageLocalizationGame.h"
#include "localization/LanguageLocalizationLoading.h"
#include "localization/LocalizationDatabase.h"
#include "localization/LocalizationStaticText.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"

void InstallLocalization(Installer& app) {
    RegisterLocalizationTypes(app.engine().registry());
    app.AddScriptInstaller(AddLocalizationScriptCommands);
    app.AddContentCheck([](const std::filesystem::path& content, std::vector<std::string>& errors) {
        auto found = CheckLocalizationContent(content);
        errors.insert(errors.end(), found.begin(), found.end());
    });
}

void RegisterLocalizationTypes(ComponentRegistry& registry) {
    registry.Register<LocalizationDatabase>()
        .Field("isShowInspectorItems", &LocalizationDatabase::isShowInspectorItems)
        .Field("testLanguage", &LocalizationDatabase::testLanguage);
    registry.Register<LocalizationStaticText>();
    registry.Register<LanguageLocalizationGame>();
    registry.Register<LanguageLocalizationLoading>();
}

void AddLocalizationScriptCommands(ScriptRunner& runner) {
    // Reading the index before the database set it would fix it at 0 through
    // the value cache, so the field stays null until then.
    runner.AddStateField("language", []() -> nlohmann::json {
        if (!LocalizationDatabase::IsGlobalLanguageInited()) return nullptr;
        return LocalizationDatabase::GlobalLanguageNum();
    });
    // words[0] is the command itself, so exactly one argument is accepted. "lang next" gives the
    // step "next"; "lang" or "lang next 2" leaves it empty and ends in the usage error.
    runner.AddCommand("lang", [](const ScriptRunner::Arguments& words, const std::string&, std::string& error) {
        std::string step = words.size() == 2 ? words[1] : "";
        if (step == "next")
            LocalizationDatabase::NextLanguage();
        else if (step == "prev")
            LocalizationDatabase::PrevLanguage();
        else
            return (error = "lang next|prev", false);
        return true;
    });
}

std::vector<std::string> CheckLocalizationContent(const std::filesystem::path& assets) {
    std::vector<std::string> errors;
    // The four checks are static functions of one signature, which lets the braced list deduce a
    // single pointer type. A new check must match it.
    for (auto check : {&LocalizationDatabase::CheckContent, &LocalizationStaticText::CheckContent,
                       &LanguageLocalizationGame::CheckContent, &LanguageLocalizationLoading::CheckContent}) {
        auto found = check(assets);
        errors.insert(errors.end(), found.begin(), found.end());
    }
    return errors;
}
