/*
 * Keeps a graphic's material values and answers its tint and rectangle queries. Setters go through
 * Material(), which creates the store on first use, while the getters leave it uncreated and
 * return the caller's fallback when the store or the name is missing.
 */
#include "platform/ui/graphic.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

Graphic::MaterialProperties& Graphic::Material() {
    if (!_material) _material = std::make_unique<MaterialProperties>();
    return *_material;
}

float Graphic::GetMaterialFloat(const std::string& name, float fallback) const {
    if (!_material) return fallback;
    auto it = _material->Floats.find(name);
    return it == _material->Floats.end() ? fallback : it->second;
}

Color Graphic::GetMaterialColor(const std::string& name, Platform::Color fallback) const {
    if (!_material) return fallback;
    auto it = _material->Colors.find(name);
    return it == _material->Colors.end() ? fallback : it->second;
}

RectTransform* Graphic::GetRectTransform() const { return GetGameObject()->GetComponent<RectTransform>(); }

// The two alphas multiply: a tint alpha of 0.5 under groups that give 0.5 yields 0.25.
float Graphic::EffectiveAlpha() const { return Color.a * CanvasGroup::EffectiveAlpha(GetGameObject()); }

}  // namespace Platform
