#pragma once

#include "game/screen_manager/ui_element.h"

namespace ScreenManager {

// An element shown over whatever is on screen; never on the view stack.
class Popup : public UIElement {
public:
    IDLE_TYPE_NAME("ScreenManager.Popup")

protected:
    bool OpensInFront() const override { return true; }
};

}  // namespace ScreenManager
