#pragma once

#include <map>
#include <memory>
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
    void SetMaterialFloat(const std::string& name, float value) { Material().Floats[name] = value; }
    float GetMaterialFloat(const std::string& name, float fallback = 0) const;
    void SetMaterialColor(const std::string& name, Platform::Color value) { Material().Colors[name] = value; }
    Platform::Color GetMaterialColor(const std::string& name, Platform::Color fallback = Color::White()) const;

    RectTransform* GetRectTransform() const;
    // Colour alpha times the effective alpha of the groups above.
    float EffectiveAlpha() const;

private:
    struct MaterialProperties {
        std::map<std::string, float> Floats;
        std::map<std::string, Platform::Color> Colors;
    };
    MaterialProperties& Material();

    // Made with the first property set: few of a screen's many pictures and texts have any.
    std::unique_ptr<MaterialProperties> _material;
};

}  // namespace Platform
