#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// Fits a rect to the device safe area once, when created. The bottom inset is not applied, so the
// content reaches the bottom edge of the screen.
class SafeAreaCanvas : public Platform::Component {
public:
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::RectTransform> safeAreaTransform;

    void ApplySafeArea();

    std::string TypeName() const override { return "UI.SafeAreaCanvas"; }

protected:
    void Awake() override;
};

}  // namespace UI
