#pragma once

#include <map>
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Platform {

class RectTransform;

// Something drawn in an interface rectangle: a tint, material properties and whether it takes
// pointer hits.
class Graphic : public Component {
public:
    Platform::Color Color = Color::White();
    bool RaycastTarget = true;

    void SetColor(Platform::Color color) { Color = color; }
    float Alpha() const { return Color.a; }
    void SetAlpha(float alpha) { Color.a = alpha; }

    // Material properties by name (shader values such as fill or dissolve amounts).
    void SetMaterialFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetMaterialFloat(const std::string& name, float fallback = 0) const;
    void SetMaterialColor(const std::string& name, Platform::Color value) { _colors[name] = value; }
    Platform::Color GetMaterialColor(const std::string& name, Platform::Color fallback = Color::White()) const;

    RectTransform* GetRectTransform() const;
    // Colour alpha times the effective alpha of the groups above.
    float EffectiveAlpha() const;

private:
    std::map<std::string, float> _floats;
    std::map<std::string, Platform::Color> _colors;
};

}  // namespace Platform
