#pragma once

#include "game/screen_manager/popup.h"
#include "platform/ui/label.h"

namespace UI {

// Shows the last text it is opened with.
class InfoPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.InfoPopup")

    Platform::Ref<Platform::Label> Label;

    void Open(const ScreenManager::ViewData& data) override {
        Popup::Open(data);
        for (const auto* text : data.All<std::string>())
            if (auto* label = Label.Get()) label->SetText(*text);
    }
};

}  // namespace UI
