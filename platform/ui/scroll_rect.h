#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class RectTransform;

// A viewport onto a larger content rectangle, dragged by the pointer and gliding with inertia.
// Normalised positions: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
class ScrollRect : public Component, public IDragHandler {
public:
    // Usually a child of the viewport, so it lives as long as the scroll view.
    RectTransform* Content = nullptr;
    // The visible window; this object's rectangle when unset.
    RectTransform* Viewport = nullptr;
    bool Horizontal = true;
    bool Vertical = true;
    bool Inertia = true;
    // Fraction of the velocity left after one second.
    float DecelerationRate = 0.135f;
    // Keeps the content inside the viewport.
    bool Clamped = true;

    UIEvent<Vector2> onValueChanged;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }

    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

    // Content and viewport bounds in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    std::string TypeName() const override { return "ScrollRect"; }

protected:
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    void MoveContent(Vector2 delta);
    void ClampContent();
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);

    Vector2 _velocity;
    Vector2 _dragDelta;
    bool _dragging = false;
};

}  // namespace Platform
