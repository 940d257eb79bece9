#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Palette.h"
#include "platform/widgets/Texture2D.h"
#include "ui/InverseMask.h"

namespace {

// A shade over the whole screen, under a spotlight cut from a solid 64 x 32
// picture: the spotlight's field is the 400 x 200 rectangle, the hole its middle.
TEST_F(RenderFrameTest, AnInverseMaskShowsItsChildrenAroundTheHoleOnly) {
    auto picture = std::make_shared<Texture2D>(64, 32);
    picture->Fill(glm::vec4(1.0f));
    auto& source = world().Widget("Picture", {0, 0, 64, 32});
    auto* target = source.AddComponent<Image>();
    target->texture = picture;
    target->color.a = 0.0f;  // only its shape is wanted
    auto& spotlight = world().Widget("Spotlight", {340, 800, 400, 200});
    spotlight.SetActive(false);
    spotlight.AddComponent<InverseMask>()->targetImage = target;
    auto& shade = world().Widget("Shade", {0, 0, 1080, 1920}, &spotlight);
    shade.AddComponent<Image>()->color = Palette::plum;
    spotlight.SetActive(true);
    world().Frames(1);

    Pixel plum = FromColor(Palette::plum), cream = FromColor(Palette::cream);
    EXPECT_TRUE(Near(At(360, 820), plum)) << "inside the field, outside the hole";
    EXPECT_TRUE(Near(At(720, 980), plum));
    EXPECT_TRUE(Near(At(540, 900), cream)) << "through the hole";
    EXPECT_TRUE(Near(At(100, 100), cream)) << "beyond the field";
    EXPECT_TRUE(Near(At(100, 1500), cream));
}

}  // namespace
