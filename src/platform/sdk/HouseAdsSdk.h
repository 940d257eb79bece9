#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/HouseRemoteVariables.h"

class Engine;
class Image;
class Scene;
class SceneObject;
class TextLabel;
class UiRect;

// The desktop's ad network: "house ads" that need no outside service. A
// rewarded video loads in about a second and plays as a full-screen overlay
// with a short animated clip, a countdown and a close button; when the
// countdown ends the reward arrives and the overlay closes, while the close
// button dismisses it early without one. Everything runs on unscaled time,
// because the game clock stands still while a video plays.
//
// In Auto mode that happens by itself; in Manual mode (headless scripts and
// tests) nothing does, and the calls below drive each step. Events arrive
// from the engine's frame hook, or inside a manual call.
class HouseAdsSdk : public AdMediationSdk {
public:
    enum class Mode { Auto, Manual };
    struct Options {
        Mode mode = Mode::Auto;
        bool failLoads = false;  // every load fails when its second is over
        double loadSeconds = 1.0;
        double rewardSeconds = 5.0;
        HouseRemoteVariables::Options remote;
    };
    // Error codes of the failure events.
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotReady = -1;
    static constexpr int kErrorNoScene = -2;
    static constexpr int kErrorDisplay = -3;
    static constexpr int kSortOrder = 30000;  // above every panel of the game

    // The overlay's words; "@" in the countdown is the seconds left. The game
    // gives them in the player's language.
    struct OverlayTexts {
        std::string caption = "Watch to the end for your reward";
        std::string countdown = "Reward in @";
    };

    // settings/ads.json ({"failLoads": bool}), settings/remote_config.json
    // ({"source": URL or file, relative to the content folder; "allowPlainHttp":
    // bool, for loopback tests}) and the environment variable TENDRELL_ADS_FAIL_LOADS=1.
    static Options ReadSettings(const std::filesystem::path& contentDirectory);
    // The errors of those settings files, each naming the file and the field.
    static std::vector<std::string> CheckSettings(const std::filesystem::path& contentDirectory);

    // Lives as long as the engine, which owns it (Engine::Provide).
    HouseAdsSdk(Engine& engine, Options options);
    ~HouseAdsSdk() override;
    HouseAdsSdk(const HouseAdsSdk&) = delete;
    HouseAdsSdk& operator=(const HouseAdsSdk&) = delete;

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void InitializeSdk() override;
    void SetHasUserConsent(bool hasConsent) override;
    RemoteVariables& variables() override { return variables_; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    Mode mode() const { return options_.mode; }
    void SetMode(Mode mode);
    bool isLoading() const { return video_ == Video::Loading; }
    bool isShowing() const { return video_ == Video::Showing; }
    bool hasUserConsent() const { return hasUserConsent_; }
    const std::string& sdkKey() const { return sdkKey_; }
    SceneObject* overlay() const { return overlay_; }
    // Asked each time the overlay opens, so it follows a change of language.
    void SetOverlayTexts(std::function<OverlayTexts()> source) { textSource_ = std::move(source); }

    // Manual steps; false with the reason when the video is not where the step needs it.
    bool CompleteLoad(std::string& error);  // the load under way succeeds now
    bool FailLoad(std::string& error);
    bool FailDisplay(std::string& error);   // the video on screen fails
    bool GrantReward(std::string& error);   // while on screen or after closing, once per video
    bool Close(std::string& error);         // the ad network reports it closed; a reward may still follow

private:
    enum class Video { None, Loading, Ready, Showing };

    void OnFrame();
    void FinishLoad(bool success);
    void Reward();
    void Dismiss(bool rewardMayFollow);
    void BuildOverlay(Scene& scene);
    void RemoveOverlay();
    void Animate(double seconds);
    void UpdateCountdown(double elapsed);
    void Later(std::function<void()> event) { later_.push_back(std::move(event)); }
    double Now() const;

    Engine& engine_;
    Options options_;
    HouseRemoteVariables variables_;
    int frameHook_ = 0;
    std::string sdkKey_;
    bool hasUserConsent_ = false;
    bool initialized_ = false;
    std::vector<std::function<void()>> later_;  // events for the next frame

    Video video_ = Video::None;
    std::string unitId_;
    double stepStartedAt_ = 0;  // unscaled time the load or the countdown began
    double shownAt_ = 0;
    bool rewardOwed_ = false;   // the last shown video may still be rewarded
    std::string rewardUnitId_;

    std::function<OverlayTexts()> textSource_;
    OverlayTexts texts_;
    SceneObject* overlay_ = nullptr;
    TextLabel* countdown_ = nullptr;
    std::vector<std::pair<UiRect*, Image*>> shapes_;
};
