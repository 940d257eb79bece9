/*
 * Builds a scene with a full-screen Panel and a Play button inside it, then runs a short script
 * that taps the button. Each table row first changes that scene through its arrange function. The
 * row's refusal text then settles all the expectations: empty means one click and status 0,
 * otherwise no click, status 1 and the text in the output.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/ScriptRunner.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "../RenderFixture.h"

namespace {

// A script's tap presses only what a finger could: a drawn, interactable
// button that is on top at its centre.
struct TapCase {
    const char* name;
    void (*arrange)(RenderEngine& world, Button& button);
    const char* refusal;  // "" when the tap clicks
};

const TapCase kTapCases[] = {
    {"Shown", [](RenderEngine&, Button&) {}, ""},
    {"NotInteractable", [](RenderEngine&, Button& button) { button.interactable = false; }, "Play is not interactable"},
    {"PanelHidden",
     [](RenderEngine&, Button& button) {
         // The flag is set on the parent, not on the button, so this row shows that a hidden
         // ancestor is enough to refuse the tap.
         button.sceneObject().parent()->AddComponent<Animator>()->SetBool("IsShow", false);
     },
     "Play is hidden"},
    {"CoveredByAnImage",
     [](RenderEngine& world, Button&) { world.Widget("Curtain", {0, 0, 1080, 1920}).AddComponent<Image>(); },
     "Play is covered by Curtain"},
    {"CoverThatIgnoresPresses",
     [](RenderEngine& world, Button&) {
         // Same area as the Curtain row. Only raycastTarget differs, so that flag alone decides
         // whether a cover blocks the tap.
         world.Widget("Glass", {0, 0, 1080, 1920}).AddComponent<Image>()->raycastTarget = false;
     },
     ""},
};

class ScriptTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(ScriptTap, PressesOnlyWhatAFingerCouldReach) {
    RenderEngine world;
    SceneObject& panel = world.Widget("Panel", {0, 0, 1080, 1920});
    SceneObject& object = world.Widget("Play", {340, 1500, 400, 140}, &panel);
    object.AddComponent<Image>();
    auto* button = object.AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    GetParam().arrange(world, *button);

    std::ostringstream output;
    ScriptRunner runner(world.engine(), 60.0, output);
    std::istringstream script("wait 0.1\ntap Play\n");
    int status = runner.Run(script);
    std::string refusal = GetParam().refusal;
    EXPECT_EQ(clicks, refusal.empty() ? 1 : 0);
    EXPECT_EQ(status, refusal.empty() ? 0 : 1);
    if (!refusal.empty()) {
        EXPECT_NE(output.str().find("line 2: " + refusal), std::string::npos) << output.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptTap, ::testing::ValuesIn(kTapCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
