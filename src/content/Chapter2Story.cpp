/*
 * Steps through the chapter's dialogue and then offers the way home. index_ is the whole state:
 * the next button raises it and ShowLine redraws from it, showing either the talk panel or the end
 * panel. Text turns entry names into the words shown, and GoHome swaps this scene for the home
 * scene.
 */
#include "content/Chapter2Story.h"

#include "game/base/SaveKeys.h"
#include "game/base/Utility.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"

std::string Chapter2Story::Text(const std::string& entry) {
    // Handled before the table lookup, as this name comes from the language number and not from an
    // entry.
    if (entry == "ANNA") return LocalizationDatabase::Anna(LocalizationDatabase::GlobalLanguageNum());
    const LocalizationData* text = LocalizationDatabase::Instance() ? LocalizationDatabase::Instance()->Find(entry) : nullptr;
    if (!text) {
        Log::Warning("Chapter 2: no text \"" + entry + "\"");
        return "";
    }
    // Read for each line shown. With no saved name the placeholder is replaced by nothing.
    std::string babyName = Engine::Current().preferences().GetString(SaveKeys::babyName, "");
    return Utility::ReplaceAll(text->GetString(), "[Baby name]", babyName);
}

void Chapter2Story::OnFirstFrame() {
    if (nextButton) {
        nextButton->onClick.RemoveAllListeners();
        nextButton->onClick.AddListener([this] {
            ++index_;
            ShowLine();
        });
    }
    if (homeButton) {
        homeButton->onClick.RemoveAllListeners();
        homeButton->onClick.AddListener([this] { GoHome(); });
    }
    ShowLine();
}

void Chapter2Story::ShowLine() {
    // With three lines, index 3 ends the talk. An empty list is finished at once, so the end panel
    // appears on the first frame.
    bool done = finished();
    if (talkPanel) talkPanel->SetBool("IsShow", !done);
    if (endPanel) endPanel->SetBool("IsShow", done);
    if (done) return;
    std::size_t at = static_cast<std::size_t>(index_);
    // A speakers list shorter than lines leaves the speaker blank instead of reading past its end.
    if (speakerText) speakerText->text = at < speakers.size() ? Text(speakers[at]) : "";
    if (lineText) lineText->text = Text(lines[at]);
}

void Chapter2Story::GoHome() {
    Engine& engine = Engine::Current();
    // Copied now because this component goes away with its scene, so the callback holds the name
    // and not this. Home becomes active first, then the chapter is unloaded.
    std::string chapter = sceneObject().scene() ? sceneObject().scene()->name() : "";
    auto load = engine.LoadSceneAsync(kHomeScene);
    load->completed.push_back([chapter] {
        Engine& current = Engine::Current();
        if (Scene* home = current.FindScene(kHomeScene)) current.SetActiveScene(home);
        if (!chapter.empty()) current.UnloadSceneAsync(chapter);
    });
}
