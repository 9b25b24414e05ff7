/*
 * Copies a live creature into a flat record and writes that record as JSON. Take replaces the
 * links to definitions, traits and cosmetics with ids, so to_json needs nothing but the record.
 */
#include "game/creatures/saved_creature.h"

#include "game/creatures/creature.h"
#include "game/definitions/saved_reference.h"
#include "platform/core/json_record_writer.h"

namespace Creatures {

using Definitions::SavedReference;

void SavedCreature::Take(const Creature& creature) {
    CustomName.assign(creature.CustomName);
    Guid.assign(creature.Guid);
    Definition = SavedReference::IdOf(creature.Definition.get());
    OwnedTraits.clear();
    for (const auto& trait : creature.OwnedTraits) OwnedTraits.push_back(SavedReference::IdOf(trait.get()));
    CurrentLevel = creature.CurrentLevel;
    Equipment.clear();
    // The slot is kept as its enum number, so renumbering EquipSlotType would change what existing
    // saves mean.
    for (const auto& [slot, cosmetic] : creature.Equipment)
        Equipment.push_back({static_cast<int>(slot), SavedReference::IdOf(cosmetic.get())});
}

void to_json(Platform::Json& j, const SavedCreature& saved) {
    // The 6 counts the members of the record: four written through Field and two through Slot.
    // Each equipment entry below likewise has 2.
    Platform::JsonRecordWriter fields(j, 6);
    fields.Field("CustomName", saved.CustomName);
    fields.Field("Guid", saved.Guid);
    fields.Field("Definition", SavedReference::WriteId(saved.Definition));
    {
        // The inner scope ends this array's writer before the next field is written.
        Platform::JsonArrayWriter traits(fields.Slot("OwnedTraits"), saved.OwnedTraits.size());
        for (const auto& trait : saved.OwnedTraits) Platform::WriteOver(traits.Next(), SavedReference::WriteId(trait));
    }
    fields.Field("CurrentLevel", saved.CurrentLevel);
    Platform::JsonArrayWriter equipment(fields.Slot("Equipment"), saved.Equipment.size());
    for (const auto& worn : saved.Equipment) {
        Platform::JsonRecordWriter entry(equipment.Next(), 2);
        entry.Field("Slot", worn.Slot);
        entry.Field("Item", SavedReference::WriteId(worn.Item));
    }
}

}  // namespace Creatures
