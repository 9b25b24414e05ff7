/*
 * Looks up a graphic's named material values and multiplies its own alpha by that of the canvas
 * groups above. The lookups use find, so reading a missing name returns the fallback and adds no
 * entry.
 */
#include "platform/ui/graphic.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

float Graphic::GetMaterialFloat(const std::string& name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

Color Graphic::GetMaterialColor(const std::string& name, Platform::Color fallback) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? fallback : it->second;
}

RectTransform* Graphic::GetRectTransform() const { return GetGameObject()->GetComponent<RectTransform>(); }

float Graphic::EffectiveAlpha() const { return Color.a * CanvasGroup::EffectiveAlpha(GetGameObject()); }

}  // namespace Platform
