#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"

namespace UI {

// A pointer resting at an offset from its target, turned to face it, that moves toward the target
// and back. It is placed after the end of the frame, once its target has appeared and come to rest,
// so layouts built in that frame are final; until then, and whenever the target is hidden, it is
// not drawn. It never
// catches a tap meant for what it points at.
class TutorialArrow : public Platform::Component {
public:
    // Radians per second.
    float WiggleSpeed = 4.0f;
    // Told when the target is destroyed before the arrow could be placed.
    std::function<void(const std::string& why)> OnTargetLost;

    void SetTarget(Platform::RectTransform* uiTarget, Platform::Vector2 offset);

    bool IsPlaced() const { return _begin; }
    bool IsShown() const { return _shown; }
    Platform::Vector3 RestPosition() const { return _minPosition; }
    Platform::Vector3 TargetPosition() const { return _maxPosition; }
    std::string TypeName() const override { return "TutorialArrow"; }

protected:
    void Awake() override;
    void Update() override;
    Platform::Routine Place(Platform::Ref<Platform::RectTransform> target, Platform::Vector2 offset);

private:
    void SetShown(bool shown);
    // Shown, and where it was the frame before.
    bool HasSettled(const Platform::RectTransform& target);

    Platform::Vector3 _minPosition{};
    Platform::Vector3 _maxPosition{};
    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::Canvas> _targetCanvas;
    Platform::Ref<Platform::RectTransform> _transform;
    Platform::Ref<Platform::RectTransform> _target;
    bool _begin = false;
    bool _shown = true;
    std::optional<Platform::Rect> _seenTarget;
};

}  // namespace UI
