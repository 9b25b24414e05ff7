#include "game/scenes/boost_and_pickup_builder.h"

#include "game/architecture/definition_library.h"
#include "game/definitions/global_boost_definition.h"
#include "game/world/beetle_walk.h"
#include "game/world/global_boost_incentive_controller.h"
#include "game/world/global_pickup_controller.h"
#include "game/world/world_global_boost.h"
#include "game/world/world_resource_collector.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"

namespace Scenes {

using Platform::GameObject;
using World::WorkshopBoosts::FloorPickupTemplate;

namespace {

// Templates are built inactive and switched on at the end, so creation callbacks see the fields set.
GameObject* Inactive(const std::string& name, GameObject* parent) {
    auto* object = GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

GameObject* BuildBeetle(GameObject* parent) {
    auto* beetle = Inactive("WorldGlobalBoost", parent);
    auto* boost = beetle->AddComponent<World::WorkshopBoosts::WorldGlobalBoost>();
    auto* looks = GameObject::Create("Looks", beetle);
    boost->BoosterParent = looks;
    // One look per boost definition, plus the default one.
    GameObject::Create(World::WorkshopBoosts::WorldGlobalBoost::DEFAULT_LOOK, looks)->SetActive(false);
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        for (const auto& definition : library->GetAll<Definitions::GlobalBoostDefinition>())
            if (!looks->Find(definition->AssetName)) GameObject::Create(definition->AssetName, looks)->SetActive(false);
    beetle->AddComponent<World::WorkshopBoosts::BeetleWalk>();
    beetle->SetActive(true);
    return beetle;
}

GameObject* BuildPickup(const FloorPickupTemplate& description, GameObject* parent) {
    auto* pickup = Inactive(description.Key(), parent);
    auto* collector = pickup->AddComponent<World::WorkshopBoosts::WorldResourceCollector>();
    collector->Type = description.ResourceType();
    collector->IsAdRewarded = description.IsAdRewarded;
    pickup->SetActive(true);
    return pickup;
}

}  // namespace

void RegisterBoostAndPickupTemplates() {
    auto& loader = Platform::AssetLoader::Current();
    if (!loader.HasTemplate(BEETLE_TEMPLATE)) loader.RegisterTemplate(BEETLE_TEMPLATE, BuildBeetle);
    for (const auto& description : World::WorkshopBoosts::FloorPickupTemplates::Load())
        if (!loader.HasTemplate(description.Key()))
            loader.RegisterTemplate(description.Key(),
                                    [description](GameObject* parent) { return BuildPickup(description, parent); });
}

void BuildBoostAndPickupWorldObjects(GameObject& worldRoot) {
    RegisterBoostAndPickupTemplates();
    auto& loader = Platform::AssetLoader::Current();
    auto lookUp = [&loader](const std::string& key) {
        return loader.HasTemplate(key) ? loader.GetTemplate(key) : nullptr;
    };

    auto* boosts = GameObject::Create("GlobalBoostIncentiveController", &worldRoot);
    boosts->AddComponent<World::WorkshopBoosts::GlobalBoostIncentiveController>()->BoostPrefab = lookUp(BEETLE_TEMPLATE);

    auto* pickups = GameObject::Create("GlobalPickupController", &worldRoot)
                        ->AddComponent<World::WorkshopBoosts::GlobalPickupController>();
    pickups->GoldPrefab = lookUp("GoldPickup");
    pickups->SeedPrefab = lookUp("SeedPickup");
    pickups->PremiumPrefab = lookUp("PremiumPickup");
    pickups->SeedAdPrefab = lookUp("SeedAdPickup");
    pickups->PremiumAdPrefab = lookUp("PremiumAdPickup");
}

}  // namespace Scenes
