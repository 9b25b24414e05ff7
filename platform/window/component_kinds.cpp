/*
 * Turns a component's dynamic type into a bit mask of kinds and remembers the mask for the next
 * component of that type. A call to Of first compares with the type of the previous call, then
 * searches the map, and runs the casts of WorkOut just for a type it has not met.
 */
#include "platform/window/component_kinds.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/particle_graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/world/particle_system.h"
#include "platform/world/sorting_group.h"
#include "platform/world/sprite_renderer.h"
#include "platform/world/tile_grid_renderer.h"

namespace Platform {

namespace {

template <class T>
std::uint32_t IfA(const Component& component, ComponentKinds::Kind kind) {
    return dynamic_cast<const T*>(&component) ? static_cast<std::uint32_t>(kind) : 0u;
}

}  // namespace

std::uint32_t ComponentKinds::Of(const Component& component) {
    // typeid on a reference looks at the object itself, so a Component& that refers to an Image is
    // looked up as Image.
    const std::type_info* type = &typeid(component);
    // Components of one type often stand together (a floor of stations).
    if (type == _lastType) return _lastKinds;
    auto it = _byType.find(type);
    if (it == _byType.end()) it = _byType.emplace(type, WorkOut(component)).first;
    _lastType = type;
    _lastKinds = it->second;
    return _lastKinds;
}

std::uint32_t ComponentKinds::WorkOut(const Component& component) {
    // Inside this class the bare names mean the enum's bits, so the types need the Platform::
    // prefix. The bits are joined, so a type derived from two of these classes carries both.
    return IfA<Platform::SpriteRenderer>(component, SpriteRenderer) |
           IfA<Platform::TileGridRenderer>(component, TileGridRenderer) |
           IfA<Platform::ParticleSystem>(component, ParticleSystem) |
           IfA<Platform::SortingGroup>(component, SortingGroup) | IfA<Platform::CanvasGroup>(component, CanvasGroup) |
           IfA<Platform::RectTransform>(component, RectTransform) | IfA<Platform::RectMask2D>(component, RectMask2D) |
           IfA<Platform::Button>(component, Button) | IfA<Platform::ParticleGraphic>(component, ParticleGraphic) |
           IfA<Platform::Image>(component, Image) | IfA<Platform::Label>(component, Label) |
           IfA<Platform::InputField>(component, InputField);
}

}  // namespace Platform
