/*
 * Simulates a rewarded-video ad network inside the engine, with one video slot that moves from
 * None through Loading and Ready to Showing and back. OnFrame, run by the engine's frame hook,
 * polls the remote variables, sends the events queued by Later and, in Auto mode, ends a load or a
 * showing once enough unscaled time has passed. CompleteLoad, FailLoad, GrantReward and Close go
 * through the same FinishLoad, Reward and Dismiss as the automatic steps. The reward is tracked
 * apart from the slot, because a video closed by hand may still be owed one.
 */
#include "platform/sdk/HouseAdsSdk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Log.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiRect.h"

namespace {
constexpr const char* kRewardLabel = "coins";
constexpr int kRewardAmount = 1;

// Parsing runs with exceptions off, so malformed text comes back as a discarded value, which fails
// the object test. Callers get an object in every case and can look up keys without checking
// first.
nlohmann::json ReadSettingsFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) return nlohmann::json::object();  // absent: every default holds
    nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
    if (document.is_object()) return document;
    Log::Warning("Settings " + file.string() + ": not a JSON object; the defaults hold");
    return nlohmann::json::object();
}

UiRect& AddRect(SceneObject& object, glm::vec2 anchor, glm::vec2 center, glm::vec2 size) {
    auto& rect = *object.AddComponent<UiRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.SetCenterSize(center, size);
    return rect;
}

TextLabel& AddLabel(SceneObject& object, const std::string& text, float fontSize) {
    auto& label = *object.AddComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    label.bold = true;
    return label;
}

// The clip's shapes: where each circles, how big it is and its colour phase.
struct ShapeLook {
    const char* name;
    float size;
    float cornerRadius;
    // In radians per second: the path angle is seconds * speed + phase, so the phases 0, 2.1 and
    // 4.2 start the shapes about a third of a turn apart.
    float speed;
    float phase;
};
// BuildOverlay fills shapes_ in this order and Animate pairs the two by index, so both must walk
// the whole table.
constexpr ShapeLook kShapes[] = {
    {"Sun", 220.0f, 110.0f, 1.1f, 0.0f},
    {"Heart", 160.0f, 40.0f, 1.7f, 2.1f},
    {"Star", 120.0f, 60.0f, 2.3f, 4.2f},
};
}  // namespace

std::vector<std::string> HouseAdsSdk::CheckSettings(const std::filesystem::path& contentDirectory) {
    std::vector<std::string> errors;
    struct Field {
        const char* file;
        const char* key;
        // The type test a present value must pass, called on the value through this member
        // pointer.
        bool (nlohmann::json::*fits)() const noexcept;
        const char* expected;
    };
    const Field fields[] = {
        {"settings/ads.json", "failLoads", &nlohmann::json::is_boolean, "true or false"},
        {"settings/remote_config.json", "source", &nlohmann::json::is_string, "a URL or a file path"},
        {"settings/remote_config.json", "allowPlainHttp", &nlohmann::json::is_boolean, "true or false"},
    };
    for (const Field& field : fields) {
        const std::filesystem::path file = contentDirectory / field.file;
        std::ifstream stream(file);
        if (!stream) continue;  // absent: every default holds
        nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
        if (!document.is_object()) {
            errors.push_back(std::string(field.file) + ": not a JSON object");
            continue;
        }
        // A missing key is no error. A value of the wrong type is reported here, while
        // ReadSettings passes over it and keeps the default.
        auto value = document.find(field.key);
        if (value != document.end() && !((*value).*field.fits)())
            errors.push_back(std::string(field.file) + ": " + field.key + ": expected " + field.expected);
    }
    // A remote_config.json that is not an object is met once for each of its two fields; sorting
    // puts the equal messages side by side so that unique leaves one.
    std::sort(errors.begin(), errors.end());
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    return errors;
}

HouseAdsSdk::Options HouseAdsSdk::ReadSettings(const std::filesystem::path& contentDirectory) {
    Options options;
    nlohmann::json ads = ReadSettingsFile(contentDirectory / "settings" / "ads.json");
    if (auto fail = ads.find("failLoads"); fail != ads.end() && fail->is_boolean()) options.failLoads = fail->get<bool>();
    // The variable can only switch failing on: any value but "1" leaves the file's setting as it
    // is.
    if (const char* fail = std::getenv("TENDRELL_ADS_FAIL_LOADS"); fail && std::string(fail) == "1")
        options.failLoads = true;

    nlohmann::json remote = ReadSettingsFile(contentDirectory / "settings" / "remote_config.json");
    if (auto source = remote.find("source"); source != remote.end() && source->is_string()) {
        std::string text = source->get<std::string>();
        std::filesystem::path path(text);
        // A relative file path is taken from the content folder, so "vars.json" under "content"
        // becomes "content/vars.json". Empty text must stay empty, since joining it would turn "no
        // source" into the folder's own path.
        if (!text.empty() && !HouseRemoteVariables::IsUrl(text) && path.is_relative()) text = (contentDirectory / path).string();
        options.remote.source = text;
    }
    if (auto http = remote.find("allowPlainHttp"); http != remote.end() && http->is_boolean())
        options.remote.allowPlainHttp = http->get<bool>();
    return options;
}

// variables_ is built from options_, not from the moved-from parameter, which relies on options_
// being declared before variables_ in the class.
HouseAdsSdk::HouseAdsSdk(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), variables_(options_.remote) {
    frameHook_ = engine_.AddFrameHook([this] { OnFrame(); });
}

HouseAdsSdk::~HouseAdsSdk() {
    // The overlay went with the engine's scenes; only the hook is left.
    engine_.RemoveFrameHook(frameHook_);
}

double HouseAdsSdk::Now() const { return engine_.clock().unscaledTime(); }

// A repeated call does nothing, so sdkInitialized goes out once, from OnFrame and not inside this
// call.
void HouseAdsSdk::InitializeSdk() {
    if (initialized_) return;
    initialized_ = true;
    Later([this] { sdkInitialized.Invoke(); });
}

void HouseAdsSdk::SetHasUserConsent(bool hasConsent) {
    hasUserConsent_ = hasConsent;
    Log::Info(std::string("House ads: has-user-consent ") + (hasConsent ? "true" : "false"));
}

// Restarting the step affects a load and a countdown alike; shownAt_ is left alone, so the clip's
// animation runs on without a jump.
void HouseAdsSdk::SetMode(Mode mode) {
    options_.mode = mode;
    // A step that was waiting starts its time over, so Auto counts from now.
    stepStartedAt_ = Now();
}

void HouseAdsSdk::LoadRewardedAd(const std::string& adUnitId) {
    // There is one slot, so a request during a load or a showing is dropped without an event, even
    // for another ad unit.
    if (video_ == Video::Loading || video_ == Video::Showing) return;
    // A ready video for the same unit is kept, again without a second loaded event; a request for
    // another unit replaces it.
    if (video_ == Video::Ready && adUnitId == unitId_) return;
    video_ = Video::Loading;
    unitId_ = adUnitId;
    stepStartedAt_ = Now();
}

bool HouseAdsSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return video_ == Video::Ready && adUnitId == unitId_;
}

// Both refusals are reported through Later, so the caller gets no failure event while still inside
// this call. They leave the slot untouched: with no active scene a ready video stays ready for
// another try.
void HouseAdsSdk::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) {
        Later([this, adUnitId] { rewardedAdFailedToDisplay.Invoke(adUnitId, kErrorNotReady); });
        return;
    }
    Scene* scene = engine_.activeScene();
    if (!scene) {
        Later([this, adUnitId] { rewardedAdFailedToDisplay.Invoke(adUnitId, kErrorNoScene); });
        return;
    }
    video_ = Video::Showing;
    stepStartedAt_ = shownAt_ = Now();
    rewardOwed_ = true;
    // Kept apart from unitId_, which a new load may overwrite while the closed video still waits
    // for its reward.
    rewardUnitId_ = adUnitId;
    BuildOverlay(*scene);
    Later([this, adUnitId] {
        // A manual Close or FailDisplay may end the showing before the queue runs; the displayed
        // event is then left out.
        if (video_ == Video::Showing) rewardedAdDisplayed.Invoke(adUnitId);
    });
}

void HouseAdsSdk::OnFrame() {
    // Before this frame's events, so values asked for by one arrive a frame later.
    variables_.Poll();
    // The queue is moved out before it runs, because a handler may call Later again. Such an event
    // lands in the emptied later_ and waits for the next frame instead of changing the list being
    // walked.
    auto due = std::move(later_);
    later_.clear();
    for (auto& event : due) event();

    double elapsed = Now() - stepStartedAt_;
    bool automatic = options_.mode == Mode::Auto;
    // The small tolerance lets summed frame times that end a hair under the limit, such as
    // 0.9999999999 of 1.0 second, count as reached.
    if (video_ == Video::Loading && automatic && elapsed + 1e-9 >= options_.loadSeconds) FinishLoad(!options_.failLoads);
    if (video_ != Video::Showing) return;
    Animate(Now() - shownAt_);
    // Manual mode has no running countdown, so the label stays at the full rewardSeconds.
    UpdateCountdown(automatic ? elapsed : 0.0);
    if (automatic && elapsed + 1e-9 >= options_.rewardSeconds) {
        Reward();
        Dismiss(false);
    }
}

void HouseAdsSdk::FinishLoad(bool success) {
    // The event passes the id by reference, and a handler that starts a load rewrites unitId_; the
    // local copy keeps the argument steady for the remaining handlers.
    std::string unit = unitId_;
    video_ = success ? Video::Ready : Video::None;
    if (success)
        rewardedAdLoaded.Invoke(unit);
    else
        rewardedAdLoadFailed.Invoke(unit, kErrorNoFill);
}

// Each event goes out after the state is final: a handler may start the next load.
void HouseAdsSdk::Reward() {
    rewardOwed_ = false;
    std::string unit = rewardUnitId_;
    rewardedAdReceivedReward.Invoke(unit, kRewardLabel, kRewardAmount);
}

// Close passes true, which keeps rewardOwed_ for a later GrantReward. The close button and the end
// of the countdown pass false, so nothing can be granted afterwards.
void HouseAdsSdk::Dismiss(bool rewardMayFollow) {
    RemoveOverlay();
    video_ = Video::None;
    if (!rewardMayFollow) rewardOwed_ = false;
    std::string unit = unitId_;
    rewardedAdDismissed.Invoke(unit);
}

bool HouseAdsSdk::CompleteLoad(std::string& error) {
    if (video_ != Video::Loading) return (error = "no rewarded video is loading", false);
    FinishLoad(true);
    return true;
}

bool HouseAdsSdk::FailLoad(std::string& error) {
    if (video_ != Video::Loading) return (error = "no rewarded video is loading", false);
    FinishLoad(false);
    return true;
}

// Ends the showing without a dismissed event and gives up the reward, so a later GrantReward is
// refused.
bool HouseAdsSdk::FailDisplay(std::string& error) {
    if (video_ != Video::Showing) return (error = "no rewarded video is showing", false);
    RemoveOverlay();
    video_ = Video::None;
    rewardOwed_ = false;
    std::string unit = unitId_;
    rewardedAdFailedToDisplay.Invoke(unit, kErrorDisplay);
    return true;
}

// Looks at the debt and not at the slot, so it works both on screen and after Close. Reward clears
// the debt first, which makes a second call fail until another video is shown.
bool HouseAdsSdk::GrantReward(std::string& error) {
    if (!rewardOwed_) return (error = "no shown rewarded video is waiting for its reward", false);
    Reward();
    return true;
}

bool HouseAdsSdk::Close(std::string& error) {
    if (video_ != Video::Showing) return (error = "no rewarded video is showing", false);
    Dismiss(true);
    return true;
}

void HouseAdsSdk::BuildOverlay(Scene& scene) {
    SceneObject& root = *scene.CreateRoot("HouseAdOverlay");
    // Keeps the overlay through a scene change, so the raw pointers kept below outlast the scene
    // it was created in.
    engine_.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>()->sortOrder = kSortOrder;
    root.AddComponent<UiRect>()->Stretch();

    SceneObject& backdrop = *root.CreateChild("Backdrop");
    backdrop.AddComponent<UiRect>()->Stretch();
    backdrop.AddComponent<Image>()->color = {0.04f, 0.04f, 0.07f, 0.94f};

    SceneObject& clip = *root.CreateChild("Clip");
    AddRect(clip, {0.5f, 0.5f}, {0.0f, -40.0f}, {860.0f, 860.0f});
    auto& stage = *clip.AddComponent<Image>();
    stage.color = {0.98f, 0.86f, 0.91f, 1.0f};
    stage.cornerRadius = 48.0f;
    shapes_.clear();
    for (const ShapeLook& look : kShapes) {
        SceneObject& shape = *clip.CreateChild(look.name);
        UiRect& rect = AddRect(shape, {0.5f, 0.5f}, {0.0f, 0.0f}, {look.size, look.size});
        auto& image = *shape.AddComponent<Image>();
        image.cornerRadius = look.cornerRadius;
        image.raycastTarget = false;
        shapes_.push_back({&rect, &image});
    }

    // Read once per opening and kept in texts_, since UpdateCountdown needs the pattern on every
    // frame. Without a source the built-in words are used.
    texts_ = textSource_ ? textSource_() : OverlayTexts{};
    SceneObject& caption = *root.CreateChild("Caption");
    AddRect(caption, {0.5f, 0.5f}, {0.0f, 500.0f}, {900.0f, 100.0f});
    AddLabel(caption, texts_.caption, 48.0f);

    SceneObject& countdown = *root.CreateChild("HouseAdCountdown");
    AddRect(countdown, {0.5f, 0.0f}, {0.0f, 120.0f}, {620.0f, 110.0f});
    countdown_ = &AddLabel(countdown, "", 60.0f);

    SceneObject& close = *root.CreateChild("HouseAdCloseButton");
    AddRect(close, {1.0f, 0.0f}, {-100.0f, 120.0f}, {120.0f, 120.0f});
    auto& closeImage = *close.AddComponent<Image>();
    closeImage.color = {1.0f, 1.0f, 1.0f, 0.25f};
    closeImage.cornerRadius = 60.0f;
    close.AddComponent<Button>()->onClick.AddListener([this] {
        if (video_ == Video::Showing) Dismiss(false);
    });
    SceneObject& cross = *close.CreateChild("Label");
    cross.AddComponent<UiRect>()->Stretch();
    AddLabel(cross, "X", 56.0f);

    overlay_ = &root;
    // Places the shapes and fills in the countdown at once, so the overlay is complete before the
    // next OnFrame.
    Animate(0.0);
    UpdateCountdown(0.0);
}

// Clears every pointer into the overlay along with it; with them gone UpdateCountdown returns
// early and Animate has no shapes to walk.
void HouseAdsSdk::RemoveOverlay() {
    if (!overlay_) return;
    engine_.Destroy(*overlay_);
    overlay_ = nullptr;
    countdown_ = nullptr;
    shapes_.clear();
}

void HouseAdsSdk::Animate(double seconds) {
    auto t = static_cast<float>(seconds);
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        const ShapeLook& look = kShapes[i];
        float angle = t * look.speed + look.phase;
        // The centre swings up to 240 units each way and the size pulses by 15%. The largest
        // shape, 220, grows to 253, so it reaches at most 240 + 126.5 = 366.5 from the middle,
        // inside the clip's half width of 430.
        glm::vec2 center{std::cos(angle) * 240.0f, std::sin(angle * 1.3f) * 240.0f};
        float size = look.size * (1.0f + 0.15f * std::sin(t * 3.0f + look.phase));
        shapes_[i].first->SetCenterSize(center, {size, size});
        float hue = angle * 0.5f;
        shapes_[i].second->color = {0.75f + 0.25f * std::sin(hue), 0.45f + 0.3f * std::sin(hue + 2.1f),
                                    0.6f + 0.3f * std::sin(hue + 4.2f), 1.0f};
    }
}

void HouseAdsSdk::UpdateCountdown(double elapsed) {
    if (!countdown_) return;
    // Rounds up, so with 5 seconds to go and 1.2 elapsed the label says 4, and 0 appears only at
    // the end. Taking off 1e-9 keeps a remainder like 3.0000000001 from showing as 4.
    int left = static_cast<int>(std::ceil(std::max(0.0, options_.rewardSeconds - elapsed) - 1e-9));
    std::string text = texts_.countdown;
    // Only the first "@" is replaced; a text without one gets the number appended after a space.
    std::size_t at = text.find('@');
    if (at == std::string::npos)
        text += " " + std::to_string(left);
    else
        text.replace(at, 1, std::to_string(left));
    countdown_->text = text;
}
