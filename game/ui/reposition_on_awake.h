#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// Each time it is enabled, once layout has settled, places its rect over a rect that may sit on
// another canvas, shifted by Offset.
class RepositionOnAwake : public Platform::Component {
public:
    Platform::Ref<Platform::RectTransform> Target;
    Platform::Vector2 Offset;

    void Place();

    std::string TypeName() const override { return "UI.RepositionOnAwake"; }

protected:
    void OnEnable() override;

private:
    Platform::Routine PlaceAfterLayout();

    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::Canvas> _targetCanvas;
    Platform::Ref<Platform::RectTransform> _transform;
};

}  // namespace UI
