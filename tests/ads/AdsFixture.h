#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "ads/MyAdsSDK.h"
#include "game/base/CoroutineActions.h"
#include "platform/sdk/HouseAdsSdk.h"
#include "support/TestEngine.h"

// The ads object as the start scene holds it (MyAdsSDK and AdsManager on one
// root, the scheduler beside it) in a scene named "Loading", over the house
// ad network. After construction the SDK has started and asked for a video.
class AdsFixture {
public:
    static constexpr const char* kUnit = "house-rewarded-android";

    static HouseAdsSdk::Options Manual() {
        HouseAdsSdk::Options options;
        options.mode = HouseAdsSdk::Mode::Manual;
        return options;
    }

    explicit AdsFixture(HouseAdsSdk::Options options = Manual()) {
        auto owned = std::make_unique<HouseAdsSdk>(*test.engine, options);
        sdk = owned.get();
        test.engine->Provide<AdMediationSdk>(std::move(owned));
        loading = test.engine->CreateScene("Loading");
        test.engine->SetActiveScene(loading);
        loading->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
        // Built inactive so the fields are set before the components start, as a scene file does.
        SceneObject* object = loading->CreateRoot("AdsManager");
        object->SetActive(false);
        myAds = object->AddComponent<MyAdsSDK>();
        myAds->appKey = "test-key";
        myAds->rewardedAdUnitIdAndroid = kUnit;
        ads = object->AddComponent<AdsManager>();
        object->SetActive(true);
        test.Frames(1);
    }

    void Seconds(double seconds) { test.Frames(static_cast<int>(seconds * 60 + 0.5)); }
    float clockSpeed() const { return test.engine->clock().clockSpeed; }
    // Completes the load under way (manual mode).
    void Loaded() {
        std::string error;
        if (!sdk->CompleteLoad(error)) ADD_FAILURE() << error;
    }
    void Step(bool (HouseAdsSdk::*step)(std::string&)) {
        std::string error;
        if (!(sdk->*step)(error)) ADD_FAILURE() << error;
    }

    TestEngine test;
    HouseAdsSdk* sdk = nullptr;
    Scene* loading = nullptr;
    MyAdsSDK* myAds = nullptr;
    AdsManager* ads = nullptr;
};
