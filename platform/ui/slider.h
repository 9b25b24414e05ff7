#pragma once

#include "platform/runtime/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class RectTransform;

// A value between MinValue and MaxValue, clamped (and rounded with WholeNumbers).
class Slider : public Selectable {
public:
    UIEvent<float> onValueChanged;
    // Its right anchor follows the normalised value, when set.
    Ref<RectTransform> FillRect;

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

    std::string TypeName() const override { return "Slider"; }

private:
    float ClampValue(float value) const;
    void Apply(float value, bool notify);
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace Platform
