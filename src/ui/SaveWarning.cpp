/*
 * Builds a full-width band with a text under a root object of its own, then keeps that text in the
 * current language. ShowIfNotSaving makes the whole tree in code and adds the SaveWarning
 * component last, handing it the label; OnFrame swaps the text when the language number changes.
 */
#include "ui/SaveWarning.h"

#include <string>

#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiRect.h"

namespace {
constexpr int kSortOrder = 29000;  // above every panel, below a playing ad
constexpr const char* kFallbackText = "Progress cannot be saved";
}  // namespace

void SaveWarning::ShowIfNotSaving(Engine& engine) {
    // Call it once: each call that gets past this line builds a new band.
    if (engine.preferences().IsSaving() || !engine.activeScene()) return;
    SceneObject& root = *engine.activeScene()->CreateRoot(kObjectName);
    engine.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>()->sortOrder = kSortOrder;
    root.AddComponent<UiRect>()->Stretch();

    SceneObject& band = *root.CreateChild("SaveWarningBand");
    auto& rect = *band.AddComponent<UiRect>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // The anchors span the full width, so the 0 adds nothing to it; a height of 72 centred 36 from
    // the anchored edge makes the band touch that edge.
    rect.SetCenterSize({0.0f, -36.0f}, {0.0f, 72.0f});
    auto& image = *band.AddComponent<Image>();
    image.color = {0.55f, 0.08f, 0.12f, 0.92f};
    image.raycastTarget = false;  // the game underneath stays playable

    SceneObject& text = *band.CreateChild("SaveWarningText");
    text.AddComponent<UiRect>()->Stretch(8.0f);
    auto& label = *text.AddComponent<TextLabel>();
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    label.fontSize = 36.0f;
    label.bold = true;
    label.text = kFallbackText;
    root.AddComponent<SaveWarning>()->label_ = &label;
}

void SaveWarning::OnFrame() {
    const LocalizationDatabase* texts = LocalizationDatabase::Instance();
    const int language = LocalizationDatabase::GlobalLanguageNum();
    // language_ starts at -1, so the first language number counts as a change. While the database
    // is absent nothing is stored, and the next frame tries again.
    if (!label_ || !texts || language == language_) return;
    language_ = language;
    const LocalizationData* data = texts->Find(kTextName);
    // An entry that is absent or has no text for this language leaves the label as it was, never
    // blank.
    if (std::string text = data ? data->GetString(language) : std::string(); !text.empty()) label_->text = text;
}
