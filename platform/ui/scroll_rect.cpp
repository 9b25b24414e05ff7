/*
 * Scrolls a content rectangle behind a viewport by dragging, coasting and normalized positions.
 * Both rectangles are compared in the viewport's local space, and every move goes through
 * MoveContent, which converts it to world space and raises onValueChanged. Dragging moves the
 * content and records a velocity; once the drag ends, LateUpdate uses that velocity up and keeps
 * the content within its limits.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float MinOf(const Rect& r, int axis) { return axis == 0 ? r.XMin() : r.YMin(); }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.Width : r.Height; }

}  // namespace

// Falls back to this object's own rectangle when no viewport is set or the one set has been
// destroyed.
RectTransform* ScrollRect::ViewRect() const {
    if (Viewport && Viewport->IsAlive()) return Viewport;
    return GetGameObject()->GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view ? view->GetRect() : Rect{};
}

// Taking the corners through world space accounts for any scale or rotation between content and
// viewport. Missing content or viewport gives an empty rectangle.
Rect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    if (!Content || !Content->IsAlive() || !view) return {};
    const auto corners = Content->GetWorldCorners();
    Vector2 lo = view->GetTransform().InverseTransformPoint(corners[0]).XY();
    Vector2 hi = lo;
    for (const auto& c : corners) {
        const Vector2 p = view->GetTransform().InverseTransformPoint(c).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect content = ContentBounds(), view = ViewBounds();
    const float room = SizeOf(content, axis) - SizeOf(view, axis);
    // With nothing to scroll there is no range to divide by, so the answer is just one end or the
    // other.
    if (room <= 0) return MinOf(view, axis) > MinOf(content, axis) ? 1.0f : 0.0f;
    // 0 means the left or bottom edges meet, 1 the right or top ones. With a view from -50 to 50
    // and content 300 long starting at -150, this is 100 / 200 = 0.5.
    return (MinOf(view, axis) - MinOf(content, axis)) / room;
}

// The inverse of NormalizedOnAxis. Values outside 0 to 1 are not limited here; ClampContent pulls
// the content back on a later LateUpdate if Clamped is set.
void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    const Rect content = ContentBounds(), view = ViewBounds();
    const float room = SizeOf(content, axis) - SizeOf(view, axis);
    const float wantedMin = MinOf(view, axis) - value * room;
    Vector2 delta;
    SetAxis(delta, axis, wantedMin - MinOf(content, axis));
    MoveContent(delta);
}

float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* view = ViewRect();
    // A zero move ends here without an event, so the clamp in LateUpdate stays silent while the
    // content rests.
    if (!Content || !Content->IsAlive() || !view || (delta.x == 0 && delta.y == 0)) return;
    const Transform& vt = view->GetTransform();
    // Subtracting the transformed origin removes the viewport's position and leaves only its
    // rotation and scale acting on the delta.
    const Vector3 worldDelta = vt.TransformPoint({delta.x, delta.y, 0}) - vt.TransformPoint({0, 0, 0});
    Content->SetWorldPosition(Content->WorldPosition() + worldDelta);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::ClampContent() {
    if (!Clamped) return;
    const Rect content = ContentBounds(), view = ViewBounds();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        const float cMin = MinOf(content, axis), cSize = SizeOf(content, axis);
        const float vMin = MinOf(view, axis), vSize = SizeOf(view, axis);
        float shift = 0;
        // In a view from 0 to 100, content 40 high starting at 0 shifts up by 60 to meet the top.
        if (cSize <= vSize) {
            // Short content sits at the start: the left edge, or the top edge for columns.
            shift = axis == 0 ? vMin - cMin : (vMin + vSize) - (cMin + cSize);
        } else if (cMin > vMin) {
            shift = vMin - cMin;
        } else if (cMin + cSize < vMin + vSize) {
            shift = (vMin + vSize) - (cMin + cSize);
        }
        // The tolerance ignores rounding errors, which would otherwise cause a tiny move and an
        // event each frame. A real correction also stops coasting on that axis.
        if (std::fabs(shift) > 1e-4f) {
            SetAxis(delta, axis, shift);
            SetAxis(_velocity, axis, 0);
        }
    }
    MoveContent(delta);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!view) return;
    const Transform& vt = view->GetTransform();
    // Both pointer positions are mapped into the viewport, so the content keeps pace with the
    // pointer at any canvas scale.
    const Vector2 now = vt.InverseTransformPoint({data.Position.x, data.Position.y, 0}).XY();
    const Vector2 before =
        vt.InverseTransformPoint({data.Position.x - data.Delta.x, data.Position.y - data.Delta.y, 0}).XY();
    Vector2 delta = now - before;
    if (!Horizontal) delta.x = 0;
    if (!Vertical) delta.y = 0;
    MoveContent(delta);
    ClampContent();
    const float dt = Runtime::Current().DeltaTime();
    // Velocity is in viewport units per second: 12 units in 0.02 s is 600. It reflects the
    // pointer's movement even if the clamp took the move back; with no time elapsed the previous
    // value stays.
    if (dt > 0) _velocity = delta / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
    if (!Inertia) _velocity = {};
}

void ScrollRect::LateUpdate() {
    if (_dragging) return;
    const float dt = Runtime::Current().DeltaTime();
    if (!Inertia) _velocity = {};
    if (dt > 0 && (_velocity.x != 0 || _velocity.y != 0)) {
        Vector2 v = _velocity;
        if (!Horizontal) v.x = 0;
        if (!Vertical) v.y = 0;
        MoveContent(v * dt);
        // Raising the rate to the elapsed time makes the slowdown independent of frame rate: a
        // rate of 0.25 halves the speed in 0.5 s, however many frames that takes.
        _velocity = _velocity * std::pow(DecelerationRate, dt);
        // Exponential decay does not reach zero by itself in reasonable time, so speeds below 1
        // unit per second are cut off.
        if (std::fabs(_velocity.x) < 1) _velocity.x = 0;
        if (std::fabs(_velocity.y) < 1) _velocity.y = 0;
    }
    // Runs even without velocity, so content or a viewport that changed size is brought back
    // within limits.
    ClampContent();
}

}  // namespace Platform
