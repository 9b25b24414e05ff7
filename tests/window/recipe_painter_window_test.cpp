// Pictures drawn in memory (the creature stage, portraits) take their emoji from the window
// module's font library, which loads without any window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/assets/sprite.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/window/recipe_painter.h"
#include "platform/world/camera.h"
#include "platform/world/sprite_renderer.h"
#include "platform/world/texture_2d.h"

namespace {

using Platform::Color;
using Platform::RecipePainter;
using Platform::SpriteRecipe;
using Platform::SpriteShape;

// The backdrop colour shared by the recipes and the pixel test. Anything that differs from it is
// counted as part of the glyph.
constexpr Color FILL{0.2f, 0.4f, 0.9f, 1};

SpriteRecipe Recipe(const std::string& glyph) {
    SpriteRecipe recipe;
    recipe.Glyph = glyph;
    recipe.Shape = SpriteShape::Square;
    recipe.Fill = FILL;
    return recipe;
}

// The tolerance of 0.02 is about five steps of 255, enough to absorb rounding to bytes. Alpha is
// not compared.
bool IsFill(Color c) {
    return std::fabs(c.r - FILL.r) < 0.02f && std::fabs(c.g - FILL.g) < 0.02f && std::fabs(c.b - FILL.b) < 0.02f;
}

// How many pixels of the middle half differ from the backdrop colour.
int GlyphPixels(const Platform::Texture2D& picture) {
    // For a 64 by 64 picture this scans 16 to 47 on both axes, 1024 pixels, and so leaves the
    // borders out.
    int count = 0;
    for (int y = picture.Height / 4; y < picture.Height * 3 / 4; ++y)
        for (int x = picture.Width / 4; x < picture.Width * 3 / 4; ++x)
            if (!IsFill(picture.GetPixel(x, y))) ++count;
    return count;
}

class RecipePainterTest : public ::testing::Test {
protected:
    // Clearing on both sides keeps objects and statics from passing between tests; the first test
    // relies on no module being loaded.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
    // A camera drawing one recipe sprite into a 64 by 64 picture.
    static Platform::Texture2D Draw(const SpriteRecipe& recipe) {
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->Name = "Painted";
        sprite->Width = sprite->Height = 100;
        sprite->Recipe = recipe;
        auto* stage = Platform::GameObject::Create("Stage");
        stage->AddComponent<Platform::SpriteRenderer>()->SetSprite(sprite);
        auto* eye = Platform::GameObject::Create("Eye");
        eye->GetTransform().LocalPosition = {0, 0, -1};
        auto* camera = eye->AddComponent<Platform::Camera>();
        camera->IsMain = false;
        // The sprite has to cover at least the middle half of the picture at this size, or
        // GlyphPixels would count bare background as glyph.
        camera->OrthographicSize = 0.5f;
        camera->TargetTexture = std::make_shared<Platform::Texture2D>(64, 64);
        camera->Render();
        // Returns a copy, so the picture stays usable after the stage is reset.
        return *camera->TargetTexture;
    }
};

TEST_F(RecipePainterTest, WithoutTheModuleThereAreNoPixelsAndTheCameraDrawsTheBackdrop) {
    EXPECT_FALSE(RecipePainter::IsLoaded());
    EXPECT_EQ(RecipePainter::Pixels(Recipe("🥕"), 64, 64), nullptr);
    EXPECT_EQ(GlyphPixels(Draw(Recipe("🥕"))), 0);
}

TEST_F(RecipePainterTest, TheLoadedModulePaintsTheEmojiOverTheBackdropAndTheCameraShowsIt) {
    std::string error;
    ASSERT_TRUE(RecipePainter::LoadModule(error)) << error;
    // This result is still read after the next Pixels call, so the painter must keep earlier
    // results alive.
    const auto* plain = RecipePainter::Pixels(Recipe(""), 64, 64);
    ASSERT_NE(plain, nullptr);
    // Four values for each pixel, 16384 in all.
    ASSERT_EQ(plain->size(), 64u * 64u * 4u);
    const auto* carrot = RecipePainter::Pixels(Recipe("🥕"), 64, 64);
    ASSERT_NE(carrot, nullptr);
    EXPECT_NE(*plain, *carrot);
    EXPECT_EQ(GlyphPixels(Draw(Recipe(""))), 0);
    // At least a tenth of the 1024 scanned pixels must belong to the emoji, so more than 102.
    EXPECT_GT(GlyphPixels(Draw(Recipe("🥕"))), 32 * 32 / 10);
}

TEST_F(RecipePainterTest, SizesOutsideTheLimitGiveNothing) {
    std::string error;
    ASSERT_TRUE(RecipePainter::LoadModule(error)) << error;
    // Covers a zero width, a zero height, a width one past the limit and negative sides.
    for (const auto& [w, h] : {std::pair{0, 10}, {10, 0}, {RecipePainter::MAX_SIDE + 1, 10}, {-5, -5}})
        EXPECT_EQ(RecipePainter::Pixels(Recipe("🥕"), w, h), nullptr) << w << "x" << h;
}

}  // namespace
