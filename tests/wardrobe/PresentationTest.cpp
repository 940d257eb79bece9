// The heroine's look on both women: the belly by week, the wardrobe idle
// poses, and the content check over every authored wardrobe record.

#include <gtest/gtest.h>

#include "game/LevelManager.h"
#include "game/MainData.h"
#include "platform/widgets/Animator.h"
#include "wardrobe/DressManager.h"
#include "wardrobe/TummyManager.h"
#include "wardrobe/WardrobeContentCheck.h"
#include "wardrobe/WardrobeFixture.h"
#include "wardrobe/WomanAnimationController.h"

namespace {
// ASSERT needs a void function and leaves only this helper, not the test; it keeps a missing
// transform from being read below. Both bellies must have the same shape.
void ExpectBelly(const TummyManager& tummy, const glm::vec3& scale) {
    ASSERT_NE(tummy.tummyTr, nullptr);
    ASSERT_NE(tummy.tummyGarderobeTr, nullptr);
    for (const Transform* belly : {tummy.tummyTr, tummy.tummyGarderobeTr}) {
        EXPECT_NEAR(belly->localScale.x, scale.x, 1e-5f);
        EXPECT_NEAR(belly->localScale.z, scale.z, 1e-5f);
    }
}
}  // namespace

TEST(Presentation, TheBellyIsClampedAndShapedOnBothWomen) {
    WardrobeGame game({{"currentLevel", 3}, {"currentWeek", 1}, {"Dress_PolkaDress_buyed", 1}});
    TummyManager& tummy = TummyManager::Get();
    // Two sizes lie outside 0 to 1 and are cut to the nearest end. The 0.5 comes last because the
    // outfit change below expects that size to be kept.
    const std::pair<float, float> sizes[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}};
    for (auto [asked, size] : sizes) {
        SCOPED_TRACE(asked);
        tummy.SetTummy(asked);
        EXPECT_FLOAT_EQ(tummy.tummySize, size);
        ExpectBelly(tummy, glm::mix(tummy.normalScale, tummy.pregnantScale, size));
    }
    // Another outfit keeps the shape of the week on both new women.
    game.OpenWardrobe();
    game.Run("tap SkinCell_PolkaDress/SelectButton");
    // Dressing builds new women, so the manager must have moved its two transforms to the new
    // bellies and shaped them without another SetTummy call from here.
    ExpectBelly(tummy, glm::mix(tummy.normalScale, tummy.pregnantScale, 0.5f));
    // Once the baby is born the belly is flat whatever is asked.
    MainData::Get().currentWeek = 41;
    tummy.SetTummy(0.8f);
    EXPECT_FLOAT_EQ(tummy.tummySize, 0.0f);
    ExpectBelly(tummy, tummy.normalScale);
}

TEST(Presentation, TheWardrobeWomanPlaysAnIdlePoseAndTheLevelWomanPlaysTheLevel) {
    WardrobeGame game({{"currentLevel", 3}, {"currentWeek", 1}});
    game.OpenWardrobe();
    game.Run("tap SkinCell_SunnyOveralls/PreviewButton");
    game.Wait(0.1);
    // Taken after the preview, since dressing replaces the woman and an earlier reference would
    // point at the old one.
    SceneObject& wardrobe = *DressManager::Get().dressWomanGarderobe;
    std::string pose = wardrobe.GetComponent<Animator>()->currentState();
    // Either idle pose is accepted, so the test does not depend on which one was picked.
    EXPECT_TRUE(pose == WomanAnimationController::kIdleOne || pose == WomanAnimationController::kIdleTwo) << pose;
    EXPECT_EQ(wardrobe.GetComponent<Animator>()->controller, "Wardrobe");
    EXPECT_EQ(wardrobe.layer, DressManager::kPreviewLayer);
    Animator& level = *LevelManager::Get().currentLevel->womanAnimationController;
    EXPECT_FALSE(level.sceneObject().GetComponent<WomanAnimationController>()->isGarderobeChar);
    EXPECT_NE(level.currentState(), WomanAnimationController::kIdleOne);
    EXPECT_NE(level.currentState(), WomanAnimationController::kIdleTwo);
    EXPECT_EQ(level.controller, "WomanOffice");
}

TEST(WardrobeContent, EveryAuthoredRecordPassesTheCheck) {
    std::vector<std::string> errors;
    WardrobeContentCheck::Run(TestEngine::AssetsDirectory(), errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// Breaks five files and runs the check once, so it must go on collecting after the first error
// instead of stopping there. Further errors would not fail the test.
TEST(WardrobeContent, BrokenRecordsAndReferencesAreNamed) {
    WardrobeContent content;
    content.EditLevel("Level 7", [](nlohmann::json& level) {
        level["isOfferGiftLevel"] = true;
        level["dressToGift"] = "NoSuchDress";
    });
    // Level 6 forces an outfit; without the outfit's name its flag is left with nothing to put on.
    content.EditLevel("Level 6", [](nlohmann::json& level) { level.erase("dressToForceWear"); });
    // Dropping the first of nine names leaves eight.
    content.EditJson("wardrobe/items/HairBob.json", [](nlohmann::json& item) { item["names"].erase(0); });
    content.EditJson("wardrobe/items/HatCap.json", [](nlohmann::json& item) { item["price"] = "cheap"; });
    content.EditJson("wardrobe/Wardrobe.json", [](nlohmann::json& lists) { lists["hatDressDataList"].push_back("HatGone"); });
    std::vector<std::string> errors;
    WardrobeContentCheck::Run(content.path(), errors);
    std::string all;
    for (const std::string& error : errors) all += error + "\n";
    // Each text is searched for as a part of the joined errors, so their order and the wording
    // around it do not matter.
    for (const char* expected : {"templates/Levels/Level 7.json: dressToGift: no outfit \"NoSuchDress\"",
                                 "templates/Levels/Level 6.json: isForceChangeSkin",
                                 "wardrobe/items/HairBob.json: names: expected nine names",
                                 "wardrobe/items/HatCap.json: price: wrong type",
                                 "hatDressDataList: no wardrobe item \"HatGone\""})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in " << all;
}
