#pragma once

#include "platform/runtime/game_object.h"

namespace Scenes {

// One tray widget: a tappable plate that slides in with the item's picture, its price and a
// hidden half-price marker.
class SellTrayWidgetTemplate {
public:
    static constexpr float WIDTH = 120;
    static constexpr float HEIGHT = 150;

    static Platform::GameObject* Build(Platform::GameObject* parent);
};

}  // namespace Scenes
