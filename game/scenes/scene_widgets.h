#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Scenes {

// The small pieces scene builders lay interface objects out with, as the editor would.
class SceneWidgets {
public:
    static constexpr Platform::Color PANEL{0.95f, 0.92f, 0.85f, 1};
    static constexpr Platform::Color INK{0.15f, 0.1f, 0.05f, 1};
    static constexpr Platform::Color SHADE{0, 0, 0, 0.6f};
    static constexpr Platform::Color BUTTON{0.45f, 0.7f, 0.35f, 1};

    // A screen-overlay canvas at the reference resolution, with its rectangle.
    static Platform::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
    // A rectangle filling its parent.
    static Platform::GameObject* Stretched(const std::string& name, Platform::GameObject* parent);
    // A rectangle of a size, anchored at a point of its parent.
    static Platform::GameObject* Placed(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                                        Platform::Vector2 size, Platform::Vector2 position = {0, 0});
    static Platform::Label* Text(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                                 Platform::Vector2 size, const std::string& text = "", float fontSize = 40);
    // A coloured button with a "Label" child.
    static Platform::Button* Button(const std::string& name, Platform::GameObject* parent, Platform::Vector2 anchor,
                                    Platform::Vector2 size, const std::string& text);
    static Platform::GameObject* Panel(Platform::GameObject* parent, Platform::Vector2 size);
};

}  // namespace Scenes
