#pragma once

#include <memory>
#include <vector>

#include "game/architecture/mono_system.h"
#include "game/architecture/signals/signal.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Platform {
struct Transform;
}

namespace World {
class Station;
class WorldManager;
class WorldStation;
}  // namespace World

namespace Creatures {

class Creature;
class WorldCreature;

// Makes the figures of the creatures at stations and now and then sends an idle one to rest at a
// station that gives experience.
class WorldCreatureManager : public ::Architecture::MonoSystem {
public:
    IDLE_TYPE_NAME("Creatures.WorldCreatureManager")

    int CheckTimeInSeconds = 1;

    void Initialise() override {}
    ::Architecture::IArchitecture* TargetArchitecture() const override;

    // The figure of a creature at a station object, standing at `root` (or at the station object).
    WorldCreature* GenerateCharacter(const std::shared_ptr<Creature>& creature, World::WorldStation* station,
                                     Platform::Transform* root);

    const std::vector<std::shared_ptr<World::Station>>& LeisureStations() const { return _allLeisureStations; }
    // The figures still alive, oldest first.
    std::vector<WorldCreature*> ManagedCreatures();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static bool IsRestSpot(const std::shared_ptr<World::Station>& station);
    void OnStationPlaced(const std::shared_ptr<World::Station>& station);
    World::WorldManager* GetWorldManager();
    void SendOneToRest();
    Platform::Routine RestScheduler();

    std::vector<std::shared_ptr<World::Station>> _allLeisureStations;
    std::vector<Platform::Ref<WorldCreature>> _managedCreatures;
    std::vector<std::shared_ptr<World::Station>> _availableStations;
    World::WorldManager* _worldManager = nullptr;
    ::Architecture::Signals::Subscription _stationPlaced;
};

}  // namespace Creatures
