#pragma once

#include <memory>
#include <string>

#include "game/definitions/item_definition.h"
#include "platform/assets/object_template.h"
#include "platform/runtime/task.h"

namespace Definitions {

// A cosmetic worn by creatures.
class EquipmentDefinition : public ItemDefinition {
public:
    IDLE_TYPE_NAME("Definitions.EquipmentDefinition")

    // The visual's asset key: a sprite name or an object template key.
    std::string WorldDisplay;
    EquipSlotType EquipSlot = EquipSlotType::Top;
    bool CanAppearInWorkshopRewards = false;
    // Owned from the start; never counted for bonuses, never drawn from the treasure chest.
    bool UnlockedByDefault = false;
    bool CanBePurchased = true;
    bool IsPremium = false;
    int Cost = 1000;
    int SaleCost = 1000;
    bool CanAppearInTreasureChest = true;
    int MaximumAllowedToOwn = 100;
    // The bonus of the unlocked cosmetic, scaled by its level; none when absent.
    std::shared_ptr<Statistics::StatAdjuster> Bonus;

    // The loaded visual: a sprite or an object template (exactly one is set), or neither.
    struct WorldVisual {
        std::shared_ptr<const Platform::Sprite> Sprite;
        std::shared_ptr<const Platform::ObjectTemplate> Template;
        bool IsEmpty() const { return !Sprite && !Template; }
    };
    Platform::Task<WorldVisual> GetWorldVisual() const;

    void ReadFields(const Platform::Json& fields, const IDefinitionResolver& resolver) override;
};

}  // namespace Definitions
