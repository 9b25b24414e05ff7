#pragma once

#include "game/screen_manager/ui_element.h"

namespace ScreenManager {

// A panel inside a view; usable as it is.
class ScreenPanel : public UIElement {
public:
    IDLE_TYPE_NAME("ScreenManager.ScreenPanel")
};

}  // namespace ScreenManager
