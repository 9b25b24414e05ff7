#pragma once

#include "game/screen_manager/ui_element.h"

namespace ScreenManager {

// A sub-view that belongs to a view; usable as it is.
class ScreenPart : public UIElement {
public:
    IDLE_TYPE_NAME("ScreenManager.ScreenPart")
};

}  // namespace ScreenManager
