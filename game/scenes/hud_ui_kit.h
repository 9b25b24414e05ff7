#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Scenes {

// The few shapes the HUD, the tray and the list rows are drawn with: plates, texts and buttons in
// the canvas's reference units.
class HudUiKit {
public:
    static constexpr Platform::Color PLATE{0.20f, 0.13f, 0.08f, 0.88f};
    static constexpr Platform::Color BUTTON{0.42f, 0.27f, 0.15f, 0.96f};
    static constexpr Platform::Color ROW{0.95f, 0.91f, 0.83f, 1.0f};
    static constexpr Platform::Color CREAM{1.0f, 0.96f, 0.88f, 1.0f};
    static constexpr Platform::Color INK{0.16f, 0.10f, 0.05f, 1.0f};
    static constexpr Platform::Color BADGE{0.75f, 0.13f, 0.11f, 1.0f};
    static constexpr Platform::Color GOOD{0.40f, 0.66f, 0.32f, 1.0f};

    static constexpr const char* PANEL_SHAPE = "UI_Panel";
    static constexpr const char* BUTTON_SHAPE = "UI_Button";
    static constexpr const char* CIRCLE_SHAPE = "UI_Circle";

    static Platform::GameObject* Stretched(const std::string& name, Platform::GameObject* parent);
    // A rectangle of `size` whose centre sits at `position` from the anchor point.
    static Platform::GameObject* Placed(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                                        Platform::Vector2 size, Platform::Vector2 position = {0, 0});
    // A rounded plate of the interface's white chrome, tinted.
    static Platform::Image* Plate(Platform::GameObject* object, Platform::Color color, const char* shape = PANEL_SHAPE);
    // A picture that takes no taps.
    static Platform::Image* Icon(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                                 Platform::Vector2 size, Platform::Vector2 position = {0, 0});
    // A text that takes no taps.
    static Platform::Label* Text(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                                 Platform::Vector2 size, float fontSize, Platform::Color color,
                                 const std::string& text = "", Platform::Vector2 position = {0, 0});
    // A plate with a button; the caller binds the click.
    static Platform::Button* Button(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                                    Platform::Vector2 size, Platform::Vector2 position = {0, 0},
                                    Platform::Color color = BUTTON);
    // A small red dot with "!" at the top right corner of its parent, hidden until lit.
    static Platform::GameObject* Badge(Platform::GameObject* parent);
};

}  // namespace Scenes
