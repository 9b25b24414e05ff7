#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/creatures/equipment_slot.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace Creatures {

// Where a figure's cosmetic slots go. A figure of a large workshop mostly wears nothing, so it keeps
// this table instead of its slots and makes a slot the first time a cosmetic needs one.
class FigureSlotLayout : public Platform::Component {
public:
    static constexpr std::string_view TypeFullName = "Creatures.FigureSlotLayout";

    // One slot: its object's name and place on the figure, how its sprite is drawn and where its
    // cosmetics sit.
    struct Entry {
        Definitions::EquipSlotType Type;
        const char* Name;
        Platform::Vector3 Position;
        EquipmentSlot::SpriteLook Look;
        std::span<const EquipmentSlot::AssetPlacement> Placements;
    };

    // A table that outlives the figure; its order is the order MakeAll makes the slots in.
    std::span<const Entry> Entries;

    // Whether the layout has a slot of that type, made yet or not.
    bool Has(Definitions::EquipSlotType type) const { return EntryOf(type) != nullptr; }
    // The figure's slot of that type, made the first time it is asked for; none when the layout has
    // no slot of that type.
    EquipmentSlot* SlotOf(Definitions::EquipSlotType type);
    // Every slot of the layout, for a figure that shows them all.
    void MakeAll();

    std::string TypeName() const override { return "FigureSlotLayout"; }

private:
    const Entry* EntryOf(Definitions::EquipSlotType type) const;
    EquipmentSlot* MadeSlot(Definitions::EquipSlotType type) const;
    EquipmentSlot* Make(const Entry& entry);
};

}  // namespace Creatures
