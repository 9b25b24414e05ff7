#pragma once

#include "game/screen_manager/popup.h"

namespace UI {

// Content lives in the scene.
class CreditPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.CreditPopup")
};

}  // namespace UI
