/*
 * Holds a number within two bounds and mirrors it in the anchors of the fill and the handle.
 * Setters and pointer input all end in Apply, which clamps the value, moves the anchors and then
 * raises the event.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

float Slider::ClampValue(float value) const {
    // The bounds are ordered first because std::clamp requires low not above high, and a slider
    // may run from a larger to a smaller value.
    float v = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float value) {
    _min = value;
    Apply(_value, true);
}

void Slider::SetMaxValue(float value) {
    _max = value;
    Apply(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Apply(_value, true);
}

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::NormalizedValue() const {
    if (_max == _min) return 0;
    return Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float value) { SetValue(Lerp(_min, _max, Clamp01(value))); }

// The fill's parent is measured, not the fill, whose own width changes with the value.
RectTransform* Slider::FillArea() const {
    if (RectTransform* fill = FillRect.Get())
        if (RectTransform* area = fill->ParentRectTransform()) return area;
    return GetGameObject()->GetComponent<RectTransform>();
}

void Slider::FollowPointer(Vector2 screenPoint) {
    if (!IsInteractable()) return;
    RectTransform* area = FillArea();
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(screenPoint, local)) return;
    const Rect rect = area->GetRect();
    if (rect.Width <= 0) return;
    // In an area 200 wide starting at -100, a pointer at local x 50 gives 150 / 200, or 0.75.
    SetNormalizedValue((local.x - rect.XMin()) / rect.Width);
}

void Slider::Apply(float value, bool notify) {
    const float clamped = ClampValue(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Anchors are refreshed even when the value is unchanged, because a new bound moves the
    // fraction: 5 of 10 is 0.5, 5 of 20 is 0.25.
    if (FillRect) {
        FillRect->SetAnchorMin({0, FillRect->AnchorMin().y});
        FillRect->SetAnchorMax({NormalizedValue(), FillRect->AnchorMax().y});
    }
    if (HandleRect) {
        HandleRect->SetAnchorMin({NormalizedValue(), HandleRect->AnchorMin().y});
        HandleRect->SetAnchorMax({NormalizedValue(), HandleRect->AnchorMax().y});
    }
    if (changed && notify) onValueChanged.Invoke(_value);
}

}  // namespace Platform
