#pragma once

#include "game/screen_manager/popup.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// The busy spinner shown while a cloud or ad request runs; it has no time-out of its own.
class SmallLoadingScreen : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.SmallLoadingScreen")

    static constexpr float DEGREES_PER_FRAME = 0.25f;

    Platform::Ref<Platform::RectTransform> Spinner;

protected:
    void Update() override {
        if (!IsOpen()) return;
        if (auto* spinner = Spinner.Get()) spinner->SetLocalRotation(spinner->LocalRotation() + DEGREES_PER_FRAME);
    }
};

}  // namespace UI
