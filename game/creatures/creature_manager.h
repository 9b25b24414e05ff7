#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/creatures/creature.h"
#include "game/creatures/growth_slot.h"
#include "game/creatures/saved_creature.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/persistence/saved_record_list.h"

namespace Creatures {

// The roster of owned creatures and the grow station's slots.
class CreatureManager : public ::Architecture::ASystem, public ::Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("Creatures.CreatureManager")

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;

    // Refers to the live list, so adding or removing creatures while iterating over it can
    // invalidate the iterators.
    const std::vector<std::shared_ptr<Creature>>& AllCreatures() const { return _ownedCreatures; }
    // The list is read-only here, but its elements are not const, so callers can change a slot's
    // state through it.
    const std::vector<std::shared_ptr<GrowthSlot>>& GrowthSlots() const { return _growthSlots; }

    void AddCreature(const std::shared_ptr<Creature>& creature);
    void RemoveCreature(const std::shared_ptr<Creature>& creature);

    int TotalCreatureCount() const { return static_cast<int>(_ownedCreatures.size()); }
    int CreatureCount(const Definitions::CreatureDefinition* species) const;
    int CreatureRaceCount(Definitions::CreatureRace race) const;
    bool HasCreatureWithDefinition(const Definitions::CreatureDefinition* species) const;
    bool DoesAnyCreatureHaveCosmeticEquipped(const Definitions::EquipmentDefinition* cosmetic) const;
    std::shared_ptr<Creature> GetCreatureFromGuid(const std::string& guid) const;
    std::shared_ptr<GrowthSlot> GetGrowthSlot(int index) const;

private:
    std::string Key(const char* name) const;
    void IndexGuids();
    // A creature without a readable or unique Guid gets a fresh one; answers every Guid of the roster.
    std::unordered_set<std::string> GiveEveryCreatureAGuid();
    // Stations (loaded before the roster) that name a creature the roster lacks are left unstaffed.
    void ReleaseUnknownStaff(const std::unordered_set<std::string>& roster) const;

    std::vector<std::shared_ptr<Creature>> _ownedCreatures;
    // The roster as the last save wrote it, so a save serialises only the creatures that changed.
    Platform::SavedRecordList<SavedCreature> _savedCreatures;
    // The first owned creature of each guid: every station looks its worker up as it is linked.
    // A creature's guid is set before it joins the roster and never changes there.
    std::unordered_map<std::string, std::shared_ptr<Creature>> _byGuid;
    std::vector<std::shared_ptr<GrowthSlot>> _growthSlots;
};

}  // namespace Creatures
