#pragma once

#include "platform/core/math.h"

// The one set of sizes, in units of the 1080 x 1920 reference canvas.
namespace Scenes::Kit {

inline constexpr Platform::Vector2 CENTRE{0.5f, 0.5f};

// The steps text comes in, from small print to the biggest titles.
inline constexpr float TINY_TEXT = 18;
inline constexpr float FINE_TEXT = 22;
inline constexpr float SMALL_TEXT = 26;
inline constexpr float NOTE_TEXT = 30;
inline constexpr float LABEL_TEXT = 34;
inline constexpr float BODY_TEXT = 40;
inline constexpr float HEADING_TEXT = 48;
inline constexpr float TITLE_TEXT = 56;
inline constexpr float DISPLAY_TEXT = 64;

inline constexpr float BADGE_SIZE = 40;
// Room left around the rows of a scrolling list.
inline constexpr float LIST_PADDING = 12;

}  // namespace Scenes::Kit
