/*
 * Builds a star-rating card, remembers the rating the player taps and closes on send, not now or
 * never. OnCreate lays out the widgets and wires their taps, and OnFirstFrame starts from a full
 * rating. StarClicked then keeps starsNum and openUrl in step, and SendButtonClick reads both to
 * decide on the store page and the logged event. The three closing buttons meet in ClosePopup,
 * which starts the hide animation, saves that the popup was shown and leaves the stored
 * PopupClosed callback to a delayed CloseEvent.
 */
#include "ui/StarsPopup.h"
#include "game/base/SaveKeys.h"

#include <cstdlib>

#include "game/base/CoroutineActions.h"
#include "game/GameManager.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TextLabel.h"
#include "services/MyAnalytics.h"
#include "ui/FeedbackCues.h"
#include "ui/GenericUI.h"
#include "ui/RateGame.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }

// A star's position is the number after the first "_" of its name.
int StarIndex(const SceneObject& star) {
    // "Star_3" gives 3. A name without an underscore, or with no number after it, counts as the
    // first star, 0.
    const std::string& name = star.name();
    std::size_t underscore = name.find('_');
    return underscore == std::string::npos ? 0 : std::atoi(name.c_str() + underscore + 1);
}
}  // namespace

void StarsPopup::OnCreate() {
    BuildLayout();
    animator = sceneObject().GetComponent<Animator>();
    WireButtons();
}

void StarsPopup::BuildLayout() {
    SceneObject& panel = sceneObject();
    UiFactory::ShowHide(panel);
    float top = UiFactory::ModalCard(panel, 1080);
    mainText = &UiFactory::Label(panel, "MainText", {120, top + 60, 840, 220}, "DO YOU LIKE THE GAME?", 56,
                                 Palette::plum, true);
    starsHolder = &UiFactory::Node(panel, "StarsHolder", {120, top + 320, 840, 160});
    for (int i = 0; i < kStars; ++i) {
        // The name carries the index that StarIndex reads back, so the two must change together.
        // The stars stand 168 apart: star 0 starts at 4 and star 4 at 676, ending at 836 inside
        // the 840-wide holder.
        Button& star = UiFactory::MakeButton(*starsHolder, "Star_" + std::to_string(i), {i * 168.0f + 4, 0, 160, 160},
                                             ButtonStyle::Quiet);
        // LightStars switches the child at index 0 of each star, so this icon has to stay the
        // first one.
        UiFactory::Icon(star.sceneObject(), "Lit", {20, 20, 120, 120}, "star", Palette::gold);
    }
    send = &UiFactory::MakeButton(panel, "Send", {140, top + 540, 800, 150}, ButtonStyle::Primary);
    sendButton = &UiFactory::Caption(panel, *send, "SEND", ButtonStyle::Primary);
    sendButton->sceneObject().SetName("SendButton");
    // The not-now and never buttons carry their own labels.
    auto textButton = [&panel](const char* name, Rect rect, const char* caption) {
        Button& button = UiFactory::MakeButton(panel, name, rect, ButtonStyle::Quiet);
        // The label sits on the button's own object, which lets WireButtons get from the stored
        // label back to its Button.
        auto* label = button.sceneObject().AddComponent<TextLabel>();
        label->text = caption;
        label->fontSize = UiFactory::kTextSize;
        label->color = Palette::plum;
        label->bold = true;
        return label;
    };
    notNowButton = textButton("NotNowButton", {140, top + 720, 800, 140}, "NOT NOW");
    neverButton = textButton("NeverButton", {140, top + 890, 800, 140}, "NEVER");
}

void StarsPopup::WireButtons() {
    for (const auto& child : starsHolder->children()) {
        SceneObject* star = child.get();
        auto* button = star->GetComponent<Button>();
        // Old listeners go first, so wiring again can't make one tap count twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, star] { StarClicked(*star); });
    }
    send->onClick.RemoveAllListeners();
    send->onClick.AddListener([this] { SendButtonClick(); });
    auto* notNow = notNowButton->sceneObject().GetComponent<Button>();
    notNow->onClick.RemoveAllListeners();
    notNow->onClick.AddListener([this] { NotNowButton(); });
    auto* never = neverButton->sceneObject().GetComponent<Button>();
    never->onClick.RemoveAllListeners();
    never->onClick.AddListener([this] { NeverButton(); });
}

void StarsPopup::OnFirstFrame() {
    send->interactable = true;
    starsNum = kStars;
    openUrl = true;
    // Five stars give a last index of 4, which lights the whole row and matches starsNum.
    LightStars(static_cast<int>(starsHolder->childCount()) - 1);
}

void StarsPopup::LightStars(int last) {
    // Stars up to and including last are lit and the rest darkened, so a lower rating also puts
    // out the stars above it.
    for (std::size_t i = 0; i < starsHolder->childCount(); ++i)
        starsHolder->GetChild(i)->GetChild(0)->SetActive(static_cast<int>(i) <= last);
}

void StarsPopup::OpenPanel(bool fromSettings) {
    isFromSettings = fromSettings;
    UIManager::SetPanelIsOpen(true);
    FeedbackCues::PanelOpen();
    GenericUI::Show(*animator);
    MyAnalytics::LogEvent("rateus_show");
}

void StarsPopup::StarClicked(SceneObject& star) {
    int k = StarIndex(star);
    RateGame* settings = RateGame::Find();
    // The index is zero-based and the minimum is a count: with a minimum of 4, the star at index 3
    // gives 4 <= 4 and opens the page, while index 2 gives 3 and doesn't. Without settings the
    // page stays closed.
    openUrl = settings && settings->minStarsToSend <= k + 1;
    LightStars(k);
    starsNum = k + 1;
    send->interactable = true;
}

void StarsPopup::SendButtonClick() {
    ClosePopup();
    RateGame::NeverShowPopup();
    if (openUrl)
        if (RateGame* settings = RateGame::Find()) settings->OpenUrl();
    // The rating survives ClosePopup, which doesn't reset it; five stars log "rateus_5_done".
    MyAnalytics::LogEvent("rateus_" + std::to_string(starsNum) + "_done");
    Store().SetInt(SaveKeys::RatedUs, 1);
}

void StarsPopup::NotNowButton() {
    Store().SetInt(SaveKeys::NotNow, 1);
    ClosePopup();
    MyAnalytics::LogEvent("rateus_skip");
}

void StarsPopup::NeverButton() {
    ClosePopup();
    RateGame::NeverShowPopup();
}

void StarsPopup::ClosePopup() {
    UIManager::SetPanelIsOpen(false);
    FeedbackCues::PanelClose();
    GenericUI::Hide(*animator);
    // The action runs after the hide animation's length, when the popup may already be destroyed.
    // The weak pointer expires together with alive_, so CloseEvent isn't called through a dangling
    // this.
    CoroutineActions::ExecuteAction(animator->currentStateLength(), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) CloseEvent();
    });
    Store().SetInt(SaveKeys::ShowRateUs, 1);
    // Opened from the settings, the popup interrupted no talk, so the game flow must not be moved
    // on.
    if (!isFromSettings) GameManager::Get().OnClick_EndOfTalk();
}

void StarsPopup::CloseEvent() {
    RateGame* settings = RateGame::Find();
    if (!settings || !settings->PopupClosed) return;
    // The callback is moved out and the field cleared before the call, so it runs once, and a new
    // callback set from inside it isn't wiped afterwards.
    auto closed = std::move(settings->PopupClosed);
    settings->PopupClosed = nullptr;
    closed();
}
