/*
 * Builds the naming window, keeps its confirm button in step with the typed text, and commits the
 * name. BuildLayout has to run first, since InitButtons and UpdateInfo use the widgets it creates
 * without checking them. Confirming goes through BabyNamed, which stores the name, closes the
 * panel, marks the first chapter done and passes control to GameManager. Selecting the field, or
 * leaving it empty, shifts the text area through SetTextAreaPivot.
 */
#include "ui/BabyNamePanel.h"
#include "game/base/SaveKeys.h"

#include "game/base/CacheUtil.h"
#include "game/GameManager.h"
#include "game/MainData.h"
#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UiFactory.h"
#include "ui/FeedbackCues.h"
#include "ui/audio/Haptics.h"

namespace {
constexpr int kNameLength = 16;
}  // namespace

void BabyNamePanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    float top = UiFactory::ModalCard(panel, 1040);
    UiFactory::Label(panel, "TitleText", {120, top + 50, 840, 90}, "NAME YOUR BABY", UiFactory::kTitleSize,
                     Palette::plum, true);
    genderImage = &UiFactory::Icon(panel, "GenderImage", {450, top + 170, 180, 180}, "baby_bottle", Palette::rose);
    genderText = &UiFactory::Label(panel, "GenderText", {120, top + 370, 840, 90}, "", 56, Palette::rose, true);
    UiFactory::Label(panel, "InputPlaceholderText", {140, top + 480, 800, 60}, "ENTER NAME", 44, Palette::plumSoft);

    Image& field = UiFactory::Panel(panel, "InputFieldText", {140, top + 550, 800, 150}, Palette::white, 40);
    inputFieldText = field.sceneObject().AddComponent<TextInput>();
    inputFieldText->characterLimit = kNameLength;
    textAreaSize_ = {760, 110};
    // The centre of the 800 by 150 field; SetTextAreaPivot measures from this point.
    textAreaAnchor_ = {400, 75};
    UiFactory::Node(field.sceneObject(), "TextArea", {20, 20, textAreaSize_.x, textAreaSize_.y});

    okButton = &UiFactory::MakeButton(panel, "OkButton", {240, top + 780, 600, 150}, ButtonStyle::Primary);
    UiFactory::Icon(okButton->sceneObject(), "CheckIcon", {40, 30, 90, 90}, "check");
    UiFactory::Caption(panel, *okButton, "CONFIRM", ButtonStyle::Primary, 110);
}

void BabyNamePanel::InitButtons() {
    // Old listeners go first, so running this again cannot make one press confirm twice.
    okButton->onClick.RemoveAllListeners();
    okButton->onClick.AddListener([this] { BabyNamed(); });
    okButton->interactable = false;
    inputFieldText->onValueChanged.RemoveAllListeners();
    inputFieldText->onValueChanged.AddListener([this](const std::string& text) { okButton->interactable = !text.empty(); });
    // Taking the keyboard centres the text area; left empty, it goes back to
    // where the panel opened it.
    inputFieldText->onSelect.RemoveAllListeners();
    inputFieldText->onSelect.AddListener([this] { CaretMoveUp(); });
    inputFieldText->onEndEdit.RemoveAllListeners();
    inputFieldText->onEndEdit.AddListener([this](const std::string& text) {
        if (text.empty()) CaretMoveDown();
    });
}

void BabyNamePanel::UpdateInfo() {
    inputFieldText->SetText("");
    // Every value other than 1 is shown as a girl, with sprite 0.
    bool boy = MainData::Get().babyGender == 1;
    genderText->text = boy ? LocalizationDatabase::ITSABOY() : LocalizationDatabase::ITSAGIRL();
    genderImage->sprite = genderSprites[boy ? 1 : 0];
    CaretMoveDown();
}

void BabyNamePanel::SetTextAreaPivot(glm::vec2 pivot) {
    textAreaPivot_ = pivot;
    // The box that moves is the field's first child, meant to be the TextArea from BuildLayout; a
    // child put in front of it would be moved in its place.
    auto* rect = inputFieldText->sceneObject().GetChild(0)->GetComponent<UiRect>();
    // The pivot stays on its point; y runs down the canvas and up the pivot.
    glm::vec2 topLeft{textAreaAnchor_.x - pivot.x * textAreaSize_.x, textAreaAnchor_.y - (1.0f - pivot.y) * textAreaSize_.y};
    // With pivot (0.5, 0.3) the corner is x = 400 - 0.5 * 760 = 20 and y = 75 - 0.7 * 110 = -2;
    // with (0.5, 0.5) it is (20, 20), as built.
    rect->offsetMin = topLeft;
    rect->offsetMax = topLeft + textAreaSize_;
}

void BabyNamePanel::BabyNamed() {
    const std::string name = inputFieldText->text;
    Engine::Current().preferences().SetString(SaveKeys::babyName, name);
    MainData::Get().babyName = name;
    Haptics::Success();
    FeedbackCues::Success();
    HidePanel();
    // Set before the talk ends, so whatever GameManager starts next already finds the chapter
    // marked.
    CacheUtil::Set(SaveKeys::Chapter1Done, 1);
    GameManager::Get().OnClick_EndOfTalk();
}
