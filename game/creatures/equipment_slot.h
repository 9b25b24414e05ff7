#pragma once

#include <memory>
#include <span>
#include <string>

#include "game/definitions/equipment_definition.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/world/sprite_renderer.h"

namespace Creatures {

// One cosmetic attachment point on a figure: it shows a cosmetic as a spawned object or a sprite.
class EquipmentSlot : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "Creatures.EquipmentSlot";
    struct Placement {
        Platform::Vector3 Position;
        float Rotation = 0;
        Platform::Vector3 Scale = Platform::Vector3::One();
    };

    // A cosmetic that does not fill the slot's box as it is, and where it sits instead.
    struct AssetPlacement {
        const char* Asset;
        Placement Where;
    };
    // How the sprite of a shown cosmetic is drawn.
    struct SpriteLook {
        Platform::Vector2 Size{1, 1};
        int SortingOrder = 0;
    };

    Definitions::EquipSlotType Type = Definitions::EquipSlotType::Top;
    Platform::Ref<Platform::GameObject> SpawnedPrefab;
    SpriteLook Look;
    // The placements of this slot's cosmetics; a table that outlives the slot.
    std::span<const AssetPlacement> Placements;

    // Clears what the slot shows and starts loading the new cosmetic (none leaves it empty).
    void SetCosmetic(const std::shared_ptr<Definitions::EquipmentDefinition>& definition);
    // Removes the shown cosmetic at once.
    void ClearCosmetic();
    // Loads and shows a cosmetic; callers that must wait for it await this routine.
    Platform::Routine ShowCosmeticRoutine(std::shared_ptr<Definitions::EquipmentDefinition> definition);
    Placement GetTargetOffset(const std::string& assetName) const;
    // The renderer of the shown sprite, made with the first sprite the slot shows.
    Platform::SpriteRenderer* Visual() const { return _visual.Get(); }
    // The sprite the slot shows, or none.
    std::shared_ptr<const Platform::Sprite> ShownSprite() const;

    const std::shared_ptr<Definitions::EquipmentDefinition>& CurrentDefinition() const { return _currentDefinition; }

    std::string TypeName() const override { return "EquipmentSlot"; }

private:
    // A figure of a large workshop mostly wears nothing: its slots make no object until they must.
    Platform::SpriteRenderer* MakeVisual();

    Platform::Ref<Platform::SpriteRenderer> _visual;
    std::shared_ptr<Definitions::EquipmentDefinition> _currentDefinition;
    Platform::RoutineHandle _loading;
};

}  // namespace Creatures
