#pragma once

#include <memory>
#include <string>

#include "game/vocabulary/definition_enums.h"
#include "game/definitions/equipment_definition.h"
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

    Definitions::EquipSlotType Type = Definitions::EquipSlotType::Top;
    Platform::Ref<Platform::GameObject> SpawnedPrefab;
    Platform::Ref<Platform::SpriteRenderer> VisibleSprite;
    // Children named after cosmetic assets hold each cosmetic's own placement.
    Platform::Ref<Platform::GameObject> OffsetParent;

    // Clears what the slot shows and starts loading the new cosmetic (none leaves it empty).
    void SetCosmetic(const std::shared_ptr<Definitions::EquipmentDefinition>& definition);
    // Removes the shown cosmetic at once.
    void ClearCosmetic();
    // Loads and shows a cosmetic; callers that must wait for it await this routine.
    Platform::Routine ShowCosmeticRoutine(std::shared_ptr<Definitions::EquipmentDefinition> definition);
    Placement GetTargetOffset(const std::string& assetName) const;

    const std::shared_ptr<Definitions::EquipmentDefinition>& CurrentDefinition() const { return _currentDefinition; }

    std::string TypeName() const override { return "EquipmentSlot"; }

private:
    std::shared_ptr<Definitions::EquipmentDefinition> _currentDefinition;
    Platform::RoutineHandle _loading;
};

}  // namespace Creatures
