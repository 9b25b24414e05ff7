/*
 * Declares the station as a shared, non-copyable object whose lasting state is its definition,
 * creature guid and level. The remaining members are caches, the scene link and the routine
 * handles. Prices, times and earnings are const queries over that state, while AssignCreature,
 * RemoveCreature and UpgradeLevel change it. LinkStation comes last in setup, since it starts
 * production, and it needs a shared_ptr to own the station.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/architecture/i_system.h"
#include "game/architecture/signals/signal.h"
#include "game/definitions/station_definition.h"
#include "game/vocabulary/resource_type.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Creatures {
class Creature;
class CreatureManager;
}  // namespace Creatures
namespace Inventory {
class InventoryManager;
class RecipeManager;
}  // namespace Inventory

namespace World {

class Workshop;
class WorldStation;

// One production station on the grid: its level and creature, what it costs, makes and pays, and
// the two routines that make items and experience once its scene object exists.
class Station : public ::Architecture::ICanGetSystem, public std::enable_shared_from_this<Station> {
public:
    static constexpr std::string_view TypeFullName = "World.Station";
    // Neither a craft cycle nor an experience interval is ever shorter than this.
    static constexpr float MIN_INTERVAL_SECONDS = 1.0f;

    Station() = default;
    explicit Station(std::shared_ptr<Definitions::StationDefinition> definition)
        : TargetDefinition(std::move(definition)) {}
    ~Station() override;
    // A copy would share one creature between two stations, though a creature points back to a
    // single station.
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    std::shared_ptr<Definitions::StationDefinition> TargetDefinition;
    // Empty means no creature. AssignCreature and RemoveCreature keep it in step with the cached
    // pointer, so writing it directly while a creature is cached leaves the old one in place.
    std::string CurrentCreatureGuid;
    int CurrentLevel = 1;
    ::Architecture::Signals::Signal<std::shared_ptr<Creatures::Creature>> CreatureChanged;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    Inventory::RecipeManager* RecipeManager() const;
    Inventory::InventoryManager* InventoryManager() const;
    Creatures::CreatureManager* CreatureManager() const;
    World::Workshop* Workshop() const;

    // Tests the guid alone, so it is cheap and needs no creature manager.
    bool HasCreature() const { return !CurrentCreatureGuid.empty(); }
    std::shared_ptr<Creatures::Creature> GetCreature() const;
    void AssignCreature(const std::shared_ptr<Creatures::Creature>& creature);
    void RemoveCreature();

    float GetTotalCraftTime(int level) const;
    float ProductionPerMinute(int level) const;
    int GetSellPriceForLevel(int level) const;
    int CurrentSellPrice() const { return GetSellPriceForLevel(CurrentLevel); }
    int NextLevelSellPrice() const;
    int EarningsPerMinute(int level) const;
    int CurrentEarningsPerMinute() const { return EarningsPerMinute(CurrentLevel); }
    float GetTotalXpTime() const;
    int GetXpPerInterval() const;
    float XpProductionPerMinute() const;
    float GetGlobalStatistic() const;
    int RawUpgradeCost() const;
    // Holds a single entry, the raw cost under Currency, which is 0 without a definition.
    std::map<Inventory::ResourceType, int> GetAdjustedUpgradeCosts() const;
    // Raises the level only; paying the cost is left to the caller.
    void UpgradeLevel();

    // Links the scene object and starts the production routine, then the experience routine.
    void LinkStation(WorldStation* worldStation);
    WorldStation* GetWorldStation() const { return _worldStation.Get(); }

private:
    // Static with a weak pointer, since a member coroutine would keep using a raw this after the
    // station is gone.
    static Platform::Routine CreationRoutine(std::weak_ptr<Station> weak);
    static Platform::Routine XpRoutine(std::weak_ptr<Station> weak);

    // The caches are mutable so that the const queries can fill them on first use.
    mutable std::shared_ptr<Creatures::Creature> _currentCreature;
    mutable Inventory::RecipeManager* _recipeManager = nullptr;
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
    mutable Creatures::CreatureManager* _creatureManager = nullptr;
    mutable World::Workshop* _workshopManager = nullptr;
    Platform::Ref<WorldStation> _worldStation;
    // Kept so that relinking and destruction can stop the running routines.
    Platform::RoutineHandle _creationRoutine;
    Platform::RoutineHandle _xpRoutine;
};

}  // namespace World
