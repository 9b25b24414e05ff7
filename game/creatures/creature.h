#pragma once

#include "game/vocabulary/i_can_display_in_list.h"

#include <memory>
#include <string>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/architecture/signals/signal.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/statistic.h"
#include "game/definitions/trait_definition.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/resource_type.h"
#include "platform/assets/sprite.h"
#include "platform/core/json.h"
#include "platform/persistence/ordered_map.h"

namespace World {
class Station;
}

namespace Creatures {

class CreatureTextureManager;

// One owned creature: a species with traits, a level, a name and the cosmetics it wears.
class Creature : public ::Architecture::ICanGetSystem, public ::UI::ICanDisplayInList {
public:
    static constexpr std::string_view TypeFullName = "Creatures.Creature";

    std::string CustomName;
    std::string Guid;
    std::shared_ptr<Definitions::CreatureDefinition> Definition;
    std::vector<std::shared_ptr<Definitions::TraitDefinition>> OwnedTraits;
    int CurrentLevel = 1;
    // Run-time link only; the station keeps the creature's guid and restores it after loading.
    std::weak_ptr<World::Station> CurrentStation;
    // In the order first worn, as the save lists it.
    Platform::OrderedMap<Definitions::EquipSlotType, std::shared_ptr<Definitions::EquipmentDefinition>> Equipment;
    ::Architecture::Signals::Signal<Definitions::EquipSlotType> EquipmentChanged;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    std::string Name() const;
    bool IsOnStation() const;
    const std::vector<std::shared_ptr<Definitions::TraitDefinition>>& Traits() const { return OwnedTraits; }
    const Platform::OrderedMap<Definitions::EquipSlotType, std::shared_ptr<Definitions::EquipmentDefinition>>&
    EquipmentDefinitions() const {
        return Equipment;
    }

    void AddTrait(const std::shared_ptr<Definitions::TraitDefinition>& trait);
    void RemoveTrait(const std::shared_ptr<Definitions::TraitDefinition>& trait);
    void SetEquipment(const std::shared_ptr<Definitions::EquipmentDefinition>& cosmetic);
    std::shared_ptr<Definitions::EquipmentDefinition> GetEquipment(Definitions::EquipSlotType slot) const;
    bool HasEquipment(const Definitions::EquipmentDefinition* cosmetic) const;
    void AssignStation(const std::shared_ptr<World::Station>& station);
    // Null when no station is assigned or when the assigned one has been destroyed, since the link
    // does not keep it alive.
    std::shared_ptr<World::Station> GetCurrentStation() const { return CurrentStation.lock(); }

    float GetStatistic(Statistics::Statistic statistic) const;
    float GetStatistic(const std::vector<Statistics::Statistic>& statistics) const;

    void UpgradeCreature();
    int DestroyCost() const;
    std::map<Inventory::ResourceType, int> GetUpgradeCosts() const;

    std::shared_ptr<const Platform::Sprite> GetPortraitSprite();
    // Makes GetPortraitSprite ask the texture manager, so a texture should be registered under the
    // Guid first.
    void SetPortraitDirty() { _portraitDirty = true; }

private:
    bool _portraitDirty = false;
    std::shared_ptr<const Platform::Sprite> _customPortraitSprite;
};

// The saved fields; references go by the record's identifier and are dropped when they no longer resolve.
void to_json(Platform::Json& j, const Creature& creature);
void from_json(const Platform::Json& j, Creature& creature);

}  // namespace Creatures
