#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/architecture/i_system.h"
#include "platform/assets/object_template.h"
#include "platform/core/math.h"
#include "platform/core/subscription.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Definitions {
class GlobalBoostDefinition;
}

namespace World {
class Workshop;
class WorldManager;
}  // namespace World

namespace World::WorkshopBoosts {

class WorldGlobalBoost;

// Decides every minute, once the tutorial is over, whether a beetle walks onto the floor, and places
// the experience bubbles the experience stations announce.
class GlobalBoostIncentiveController : public Platform::Component, public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "World.WorkshopBoosts.GlobalBoostIncentiveController";
    static constexpr float COMPENSATION_STEP = 0.5f;
    static constexpr float FALLBACK_RADIUS = 12.0f;

    std::shared_ptr<const Platform::ObjectTemplate> BoostPrefab;
    // The experience bubble and the interface layer bubbles are placed on.
    std::shared_ptr<const Platform::ObjectTemplate> XpPopupPrefab;
    Platform::Ref<Platform::GameObject> Canvas;

    ::Architecture::IArchitecture* GetArchitecture() const override;

    Platform::Routine CheckForNewBoost();
    // Places one beetle; none when there is no boost definition.
    WorldGlobalBoost* GenerateNewBoost();
    // Listens to the stations' bubble signal while enabled; nothing without a bubble template.
    void SpawnXpPopup(const Platform::Vector3& worldPosition, int xpAmount);

    WorldGlobalBoost* CurrentBoost() const;
    float RollChanceCompensation() const { return _rollChanceCompensation; }

    std::string TypeName() const override { return "GlobalBoostIncentiveController"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Definitions::GlobalBoostDefinition> PickBoost() const;
    Workshop* GetWorkshop();
    WorldManager* GetWorldManager();

    std::vector<std::shared_ptr<Definitions::GlobalBoostDefinition>> _boosts;
    Platform::Ref<WorldGlobalBoost> _currentBoostObject;
    float _rollChanceCompensation = 0;
    Platform::Subscription _xpBubbles;
    Workshop* _workshop = nullptr;
    WorldManager* _worldManager = nullptr;
};

// A random point within `radius` of the world origin, for objects that find no free cell.
Platform::Vector3 RandomPointNearOrigin(float radius);

}  // namespace World::WorkshopBoosts
