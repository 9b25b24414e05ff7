#pragma once

#include "platform/core/math.h"

// The one set of colours every scene builder draws its interface in.
namespace Scenes::Kit {

// Popups and pages.
inline constexpr Platform::Color SHADE{0, 0, 0, 0.6f};
inline constexpr Platform::Color PAGE{0.18f, 0.14f, 0.22f, 1};
inline constexpr Platform::Color PANEL{0.95f, 0.92f, 0.85f, 1};
inline constexpr Platform::Color CARD{0.86f, 0.8f, 0.7f, 1};
// Text on light ground and on dark ground.
inline constexpr Platform::Color INK{0.15f, 0.1f, 0.05f, 1};
inline constexpr Platform::Color LIGHT_INK{1.0f, 0.96f, 0.88f, 1};
// Buttons: going ahead, backing out, a tab not shown.
inline constexpr Platform::Color GO{0.45f, 0.7f, 0.35f, 1};
inline constexpr Platform::Color STOP{0.8f, 0.4f, 0.35f, 1};
inline constexpr Platform::Color TAB{0.68f, 0.58f, 0.82f, 1};
// A button that leaves the game for a page outside it.
inline constexpr Platform::Color LINK{0.2f, 0.35f, 0.7f, 1};
// The HUD's dark chrome over the floor: plates and their buttons.
inline constexpr Platform::Color PLATE{0.20f, 0.13f, 0.08f, 0.88f};
inline constexpr Platform::Color CHROME{0.42f, 0.27f, 0.15f, 0.96f};
// Something waits for the player.
inline constexpr Platform::Color BADGE{0.75f, 0.13f, 0.11f, 1};
// Marks what stands out: a chosen card, a service's frame, time running out.
inline constexpr Platform::Color GOLD{0.95f, 0.8f, 0.3f, 1};
// The empty part of a bar, and the hint in an empty field.
inline constexpr Platform::Color TRACK{0.3f, 0.22f, 0.15f, 1};
inline constexpr Platform::Color HINT{0.4f, 0.36f, 0.32f, 1};

// The text colour that reads best on a ground: dark ink on light grounds, light ink on dark ones.
constexpr Platform::Color InkOn(Platform::Color ground) {
    const float lightness = 0.2126f * ground.r + 0.7152f * ground.g + 0.0722f * ground.b;
    return lightness > 0.4f ? INK : LIGHT_INK;
}

}  // namespace Scenes::Kit
