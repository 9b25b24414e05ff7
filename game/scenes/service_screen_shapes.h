#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

// Shapes shared by the service dialogs (age gate, consent screen): the same panel, ink and button
// look as the shared dialogs, in the 1080x1920 reference units of the interface canvas.
namespace Scenes::ServiceShapes {

inline constexpr Platform::Color SHADE{0, 0, 0, 0.6f};
inline constexpr Platform::Color PANEL{0.95f, 0.92f, 0.85f, 1};
inline constexpr Platform::Color INK{0.15f, 0.1f, 0.05f, 1};
inline constexpr Platform::Color BUTTON{0.45f, 0.7f, 0.35f, 1};
inline constexpr Platform::Color LINK{0.2f, 0.35f, 0.7f, 1};

Platform::GameObject* Stretched(const std::string& name, Platform::GameObject* parent);
Platform::GameObject* Placed(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size);
Platform::Label* Text(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                      Platform::Vector2 size, const std::string& text, float fontSize = 40);
// A coloured button with a label child "Label".
Platform::Button* TextButton(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                             Platform::Vector2 size, const std::string& text, Platform::Color color = BUTTON);
// A full-screen dimmed backdrop that swallows taps beneath the dialog.
void Shade(Platform::GameObject* root);
Platform::GameObject* Panel(Platform::GameObject* root, Platform::Vector2 size);

}  // namespace Scenes::ServiceShapes
