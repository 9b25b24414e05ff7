#pragma once

#include <memory>
#include <string_view>

#include "game/architecture/i_system.h"
#include "platform/assets/object_template.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Platform {
class GameObject;
}
namespace World {
class Workshop;
class WorldManager;
}  // namespace World

namespace World::WorkshopBoosts {

// Places currency pickups on the floor one at a time once the tutorial is over: mostly gold, some
// seeds and gems within the workshop's daily counts, some of those asking for an ad.
class GlobalPickupController : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "World.WorkshopBoosts.GlobalPickupController";
    static constexpr float FALLBACK_RADIUS = 12.0f;

    enum class RandomType { Gold = 0, Seed = 1, Premium = 2 };

    std::shared_ptr<const Platform::ObjectTemplate> GoldPrefab;
    std::shared_ptr<const Platform::ObjectTemplate> SeedPrefab;
    std::shared_ptr<const Platform::ObjectTemplate> PremiumPrefab;
    std::shared_ptr<const Platform::ObjectTemplate> SeedAdPrefab;
    std::shared_ptr<const Platform::ObjectTemplate> PremiumAdPrefab;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    Platform::Routine CheckRoutine();
    // A weighted draw; weights below 0 count as 0, and with nothing to draw from it is gold.
    static RandomType SelectType(int gold, int seed, int premium);
    Platform::GameObject* SpawnPickup(const std::shared_ptr<const Platform::ObjectTemplate>& pickupTemplate);
    // One placement as the routine makes it (steps 4 to 6).
    Platform::GameObject* PlaceNext();

    Platform::GameObject* LastPickup() const { return _lastPickup.Get(); }

    std::string TypeName() const override { return "GlobalPickupController"; }

protected:
    void Start() override;

private:
    Platform::GameObject* PlaceCounted(int& counter, int maximum,
                                       const std::shared_ptr<const Platform::ObjectTemplate>& plain,
                                       const std::shared_ptr<const Platform::ObjectTemplate>& ad);
    Workshop* GetWorkshop();
    WorldManager* GetWorldManager();

    Platform::Ref<Platform::GameObject> _lastPickup;
    Workshop* _workshop = nullptr;
    WorldManager* _worldManager = nullptr;
};

}  // namespace World::WorkshopBoosts
