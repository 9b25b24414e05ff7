#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Platform {

class Component;

// What the painter draws or reads on a component, worked out once per component type: a scene
// holds thousands of components of a few dozen types, and a cast per component, kind and frame
// was most of the drawing pass.
class ComponentKinds {
public:
    enum Kind : std::uint32_t {
        SpriteRenderer = 1u << 0,
        TileGridRenderer = 1u << 1,
        ParticleSystem = 1u << 2,
        SortingGroup = 1u << 3,
        CanvasGroup = 1u << 4,
        RectTransform = 1u << 5,
        RectMask2D = 1u << 6,
        Button = 1u << 7,
        ParticleGraphic = 1u << 8,
        Image = 1u << 9,
        Label = 1u << 10,
        InputField = 1u << 11,
    };
    static constexpr std::uint32_t WORLD_RENDERERS = SpriteRenderer | TileGridRenderer | ParticleSystem;

    // The kinds the component's type is (a derived type is each of its bases' kinds).
    std::uint32_t Of(const Component& component);

private:
    static std::uint32_t WorkOut(const Component& component);

    // Keyed by the type's identity: the answer depends on the dynamic type alone.
    std::unordered_map<const std::type_info*, std::uint32_t> _byType;
    const std::type_info* _lastType = nullptr;
    std::uint32_t _lastKinds = 0;
};

}  // namespace Platform
