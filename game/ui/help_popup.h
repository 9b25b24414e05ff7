#pragma once

#include "game/screen_manager/popup.h"

namespace UI {

// Content lives in the scene.
class HelpPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.HelpPopup")

    void Open(const ScreenManager::ViewData& data) override { Popup::Open(data); }
};

}  // namespace UI
