#pragma once

#include <memory>

#include "platform/assets/object_template.h"

namespace Platform {
class GameObject;
}

namespace Scenes {

inline constexpr const char* XP_BUBBLE_TEMPLATE = "XpClickerPopup";
inline constexpr const char* XP_BUBBLE_CANVAS = "XpBubbleCanvas";
inline constexpr const char* XP_BUBBLE_SPRITE = "Xp_Bubble";

// The experience bubble's template (registered with the asset loader once) and the interface layer
// bubbles float on: under the HUD and every screen, so an open popup covers them.
std::shared_ptr<const Platform::ObjectTemplate> XpBubbleTemplate();
Platform::GameObject* BuildXpBubbleCanvas();

}  // namespace Scenes
