/*
 * Keeps what the player owns in one game system: balances by resource type, unlocked equipment
 * records and owned decoration definitions. Outside code reads the two lists through const
 * references and makes its changes through the Add and Deduct methods, while Save and Load come
 * from the persistence interface. Queries about a definition take a raw pointer and so pass no
 * ownership, whereas additions take a shared pointer.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/statistic.h"
#include "game/inventory/unlocked_equipment.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/i_persistent.h"
#include "game/vocabulary/resource_type.h"
#include "game/vocabulary/spend_location.h"

namespace Creatures {
// A forward declaration is enough because this header uses the class only by reference.
class Creature;
}

namespace Inventory {

using ResourceMap = std::map<ResourceType, int>;

// The wallet of three currencies, the unlocked cosmetics and the owned decorations.
class InventoryManager : public ::Architecture::ASystem, public ::Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("Inventory.InventoryManager")

    InventoryManager();

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;

    // Both checks are const and leave the balances as they are, so a caller can test a price
    // before calling DeductResource.
    bool CanAfford(ResourceType type, int amount) const;
    bool CanAfford(const ResourceMap& costs) const;
    int GetResource(ResourceType type) const;
    void AddResource(ResourceType type, int amount, const std::string& location);
    void AddResources(const ResourceMap& amounts, const std::string& location);
    void DeductResource(ResourceType type, int amount, SpendLocation location);
    void DeductResource(const ResourceMap& amounts, SpendLocation location);

    void AddEquipment(const std::shared_ptr<Definitions::EquipmentDefinition>& definition);
    bool HasUnlockedEquipment(const Definitions::EquipmentDefinition* definition) const;
    std::shared_ptr<UnlockedEquipment> GetEquipment(const Definitions::EquipmentDefinition* definition) const;
    int TotalOwned(const Definitions::EquipmentDefinition* definition) const;
    // Hands out the list itself, not a copy: later changes show through the reference, and a
    // change during a loop over it may invalidate the iterators.
    const std::vector<std::shared_ptr<UnlockedEquipment>>& GetUnlockedEquipment() const { return _unlockedEquipment; }

    void AddDecoration(const std::shared_ptr<Definitions::DecorationDefinition>& definition);
    bool HasDecoration(const Definitions::DecorationDefinition* definition) const;
    const std::vector<std::shared_ptr<Definitions::DecorationDefinition>>& OwnedDecorations() const {
        return _ownedDecorations;
    }

    float GetItemStatistic(const std::vector<Statistics::Statistic>& statistics) const;
    // The cosmetic bonuses that concern a creature of this race working at this station (none: idle).
    // New adjusters only; the definitions' bonuses are never changed.
    std::vector<std::shared_ptr<Statistics::StatAdjuster>> GetRelatedCosmeticEffects(
        Definitions::CreatureRace race, const Definitions::StationDefinition* station) const;
    // The same for a creature: its race and the station it works at now.
    std::vector<std::shared_ptr<Statistics::StatAdjuster>> GetRelatedCosmeticEffects(
        const Creatures::Creature& creature) const;

private:
    static bool IsWalletType(ResourceType type);
    // The raw pointers carry no ownership, so the result must not outlive the records it points
    // to.
    std::vector<const UnlockedEquipment*> BonusCosmetics() const;
    // The three default builders are static and return by value, so they cannot depend on this
    // object's current holdings.
    static ResourceMap DefaultResources();
    static std::vector<std::shared_ptr<UnlockedEquipment>> DefaultEquipment();
    static std::vector<std::shared_ptr<Definitions::DecorationDefinition>> DefaultDecorations();
    std::string Key(const char* name) const;

    // Holds at most one entry per type. Const code has to look a type up with find or at, since
    // operator[] would insert a zero entry.
    ResourceMap _totalResources;
    std::vector<std::shared_ptr<UnlockedEquipment>> _unlockedEquipment;
    std::vector<std::shared_ptr<Definitions::DecorationDefinition>> _ownedDecorations;
    bool _transferOldEquipment = true;
};

}  // namespace Inventory
