/*
 * Turns a figure's slot table into child objects on demand. SlotOf consults the table, then looks
 * for a living child with that type, and builds one only if both steps call for it, so repeated
 * calls return the same slot.
 */
#include "game/creatures/figure_slot_layout.h"

#include "platform/runtime/game_object.h"

namespace Creatures {

EquipmentSlot* FigureSlotLayout::SlotOf(Definitions::EquipSlotType type) {
    const Entry* entry = EntryOf(type);
    if (!entry) return nullptr;
    if (auto* made = MadeSlot(type)) return made;
    return Make(*entry);
}

void FigureSlotLayout::MakeAll() {
    // Going through SlotOf leaves slots that already exist untouched and makes just the missing
    // ones.
    for (const auto& entry : Entries) SlotOf(entry.Type);
}

const FigureSlotLayout::Entry* FigureSlotLayout::EntryOf(Definitions::EquipSlotType type) const {
    for (const auto& entry : Entries)
        if (entry.Type == type) return &entry;
    return nullptr;
}

// The slots are the figure's own children; looked up rather than kept, so a figure costs no list.
EquipmentSlot* FigureSlotLayout::MadeSlot(Definitions::EquipSlotType type) const {
    const auto* figure = GetGameObject();
    for (int i = 0; i < figure->ChildCount(); ++i) {
        const auto* child = figure->GetChild(i);
        // A dead child is passed over, so SlotOf makes a replacement for it.
        if (!child->IsAlive()) continue;
        if (auto* slot = child->GetComponent<EquipmentSlot>(); slot && slot->Type == type) return slot;
    }
    return nullptr;
}

EquipmentSlot* FigureSlotLayout::Make(const Entry& entry) {
    auto* slotObject = Platform::GameObject::Create(entry.Name, GetGameObject());
    slotObject->GetTransform().LocalPosition = entry.Position;
    auto* slot = slotObject->AddComponent<EquipmentSlot>();
    // MadeSlot recognises a slot by this value. Left at its default of Top, a slot of another type
    // would not be found again and each request would add one more.
    slot->Type = entry.Type;
    slot->Look = entry.Look;
    slot->Placements = entry.Placements;
    return slot;
}

}  // namespace Creatures
