#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

// Writes the texts of the labels that never change (captions, headings) from
// the text table, at its first frame and after every language change. The
// bindings come from texts/StaticTexts.json; their labels are paths read from
// the end ("WeekRewardPanel/TitleText"), looked up in every loaded scene each
// time the texts are applied, so a panel created later is found then.
class LocalizationStaticText : public Component {
    TENDRELL_COMPONENT(LocalizationStaticText)
public:
    static constexpr const char* kFile = "texts/StaticTexts.json";

    struct Binding {
        std::string staticText;                // a label path; empty: none
        std::string localizationData;          // an entry name of the text table
        std::vector<std::string> staticTexts;  // label paths; when given, staticText is left alone
    };
    std::vector<Binding> staticData;

    // The registered localizer (the start-up set-up registers the scene's one;
    // the first one created registers itself when nothing is registered).
    static LocalizationStaticText* Instance();
    static void SetInstance(LocalizationStaticText* instance);

    void ApplyLocalization();
    // The bindings of texts/StaticTexts.json under assets; errors name file and field.
    static std::vector<Binding> ReadBindings(const std::filesystem::path& assets, std::vector<std::string>& errors);

    // Content errors of the bindings file (and its entry names, checked
    // against the text table), each naming file and field.
    static std::vector<std::string> CheckContent(const std::filesystem::path& assets);

protected:
    void OnCreate() override;
    void OnFirstFrame() override { ApplyLocalization(); }
    void OnDestroy() override;
};
