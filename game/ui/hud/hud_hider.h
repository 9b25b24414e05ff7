#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/canvas_group.h"

namespace UI {

// Hides the whole HUD, at once, while build mode, edit mode or the creature reveal are up.
class HudHider : public Platform::Component {
public:
    void HideHud();
    void ShowHud();

    std::string TypeName() const override { return "UI.HudHider"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::CanvasGroup> _group;
};

}  // namespace UI
