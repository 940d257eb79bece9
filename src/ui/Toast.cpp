/*
 * Shows a short timed note and raises one itself when a rewarded video pays nothing. Build creates
 * the widgets and hands them to the component; OnCreate subscribes to missed rewards, whose reason
 * VideoMissText turns into text for Show. Show starts the countdown that OnFrame runs down before
 * it clears the animator's flag.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UiFactory.h"

Toast& Toast::Build(SceneObject& root) {
    Image& pill = UiFactory::Panel(root, "Toast", {90, 1640, 900, 140}, Palette::plum, 70);
    pill.raycastTarget = false;  // the screen under it stays playable
    SceneObject& object = pill.sceneObject();
    Animator& animator = UiFactory::ShowHide(object);
    TextLabel& label = UiFactory::Label(object, "ToastText", {40, 10, 820, 120}, "", 40, Palette::cream, true);
    Toast& toast = *object.AddComponent<Toast>();
    toast.label_ = &label;
    toast.animator_ = &animator;
    return toast;
}

std::string Toast::VideoMissText(RewardMiss miss) {
    switch (miss) {
        case RewardMiss::NotReady:
            return LocalizationDatabase::TextOr("VIDEONOTREADY", "No video right now. Try again soon!");
        case RewardMiss::FailedToShow:
            return LocalizationDatabase::TextOr("VIDEOFAILED", "The video didn't play. No reward this time.");
        case RewardMiss::ClosedEarly:
            return LocalizationDatabase::TextOr("VIDEOCLOSEDEARLY",
                                                "Video closed early. Watch to the end for the reward.");
    }
    // Reached only by a value outside the cases above.
    return "";
}

void Toast::OnCreate() {
    missListener_ = AdsManager::rewardMissed().AddListener([this](RewardMiss miss) { Show(VideoMissText(miss)); });
}

// The listener captures this, so it must be gone before the toast is.
void Toast::OnDestroy() { AdsManager::rewardMissed().RemoveListener(missListener_); }

void Toast::Show(const std::string& text) {
    // A second note during the first replaces its text and restarts the full 2.8 seconds; notes
    // aren't queued.
    text_ = text;
    left_ = kSeconds;
    if (label_) label_->text = text;
    if (animator_) animator_->SetBool("IsShow", true);
}

void Toast::OnFrame() {
    // Leaving early when idle means the flag is cleared once, on the frame the countdown reaches
    // 0.
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - Engine::Current().clock().unscaledDeltaTime());
    if (left_ <= 0.0f && animator_) animator_->SetBool("IsShow", false);
}
