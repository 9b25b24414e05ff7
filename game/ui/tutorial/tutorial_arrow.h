#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// A pointer resting at an offset from its target, turned to face it, that moves toward the target
// and back. It is placed after the end of the frame so layouts built in that frame are final.
class TutorialArrow : public Platform::Component {
public:
    // Radians per second.
    float WiggleSpeed = 4.0f;

    void SetTarget(Platform::RectTransform* uiTarget, Platform::Vector2 offset);

    bool IsPlaced() const { return _begin; }
    Platform::Vector3 RestPosition() const { return _minPosition; }
    Platform::Vector3 TargetPosition() const { return _maxPosition; }
    std::string TypeName() const override { return "TutorialArrow"; }

protected:
    void Update() override;
    Platform::Routine Place(Platform::Ref<Platform::RectTransform> target, Platform::Vector2 offset);

private:
    Platform::Vector3 _minPosition{};
    Platform::Vector3 _maxPosition{};
    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::Canvas> _targetCanvas;
    Platform::Ref<Platform::RectTransform> _transform;
    bool _begin = false;
};

}  // namespace UI
