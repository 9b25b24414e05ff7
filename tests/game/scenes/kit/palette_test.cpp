#include "game/scenes/kit/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

float Luminance(Platform::Color c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Platform::Color a, Platform::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Buttons and plates take their caption's ink from their colour, so every ground of the palette
// must get an ink that reads as body text on it.
TEST(PaletteTest, EveryGroundGetsAnInkThatReadsOnIt) {
    struct Ground {
        const char* Name;
        Platform::Color Colour;
    };
    using namespace Scenes::Kit;
    for (const Ground& ground :
         {Ground{"PAGE", PAGE}, Ground{"PANEL", PANEL}, Ground{"CARD", CARD}, Ground{"GO", GO}, Ground{"STOP", STOP},
          Ground{"TAB", TAB}, Ground{"LINK", LINK}, Ground{"CHROME", CHROME}, Ground{"BADGE", BADGE},
          Ground{"GOLD", GOLD}, Ground{"TRACK", TRACK}}) {
        EXPECT_GE(Contrast(InkOn(ground.Colour), ground.Colour), 4.5f) << ground.Name;
    }
}

}  // namespace
