#pragma once

#include "platform/runtime/object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class RectTransform;

// A value between MinValue and MaxValue, clamped (and rounded with WholeNumbers). While it is
// interactable, a press or a drag on it sets the value from the pointer's place across the area the
// fill spans: the fill's parent, or the slider's own rectangle without a fill.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    UIEvent<float> onValueChanged;
    // Its right anchor follows the normalised value, when set.
    Ref<RectTransform> FillRect;
    // A knob whose horizontal anchors follow the normalised value, when set.
    Ref<RectTransform> HandleRect;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(const PointerEventData& data) override { FollowPointer(data.Position); }
    void OnBeginDrag(const PointerEventData& data) override { FollowPointer(data.Position); }
    void OnDrag(const PointerEventData& data) override { FollowPointer(data.Position); }
    void OnEndDrag(const PointerEventData&) override {}

    std::string TypeName() const override { return "Slider"; }

private:
    void FollowPointer(Vector2 screenPoint);
    RectTransform* FillArea() const;
    float ClampValue(float value) const;
    void Apply(float value, bool notify);
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace Platform
