/*
 * Supplies the beetles and pickups of the workshop floor as object templates and creates the two
 * controllers that use them. Registration gives the asset loader one build function per key; the
 * world builder registers first, then looks the templates up by key and stores them in the
 * controllers' prefab fields. Both kinds of object share the same pattern: an inactive root with
 * the behaviour and tap circle, a child that carries the sprite, and activation as the last step.
 */
#include "game/scenes/boost_and_pickup_builder.h"
#include "game/scenes/xp_bubble_template.h"

#include "game/architecture/definition_library.h"
#include "game/definitions/global_boost_definition.h"
#include "game/world/beetle_walk.h"
#include "game/world/global_boost_incentive_controller.h"
#include "game/world/global_pickup_controller.h"
#include "game/world/world_global_boost.h"
#include "game/world/world_resource_collector.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider_2d.h"
#include "platform/world/sprite_renderer.h"

namespace Scenes {

using Platform::GameObject;
using World::WorkshopBoosts::FloorPickupTemplate;

namespace {

// Beetles and pickups draw above the stations and decorations.
constexpr int FLOOR_ITEM_ORDER = 30;
constexpr Platform::Vector2 BEETLE_SIZE{1.8f, 1.8f};
constexpr Platform::Vector2 PICKUP_SIZE{1.4f, 1.4f};
constexpr const char* DEFAULT_BEETLE_SPRITE = "Beetle";

// Makes a sprite child raised by 0.4 of its height, so a beetle's look sits at 0.72 and a pickup's
// at 0.56 above the parent's origin. TapArea uses the same factor; change both together or the tap
// circle drifts off the picture.
GameObject* Look(const std::string& name, GameObject* parent, Platform::Vector2 size) {
    auto* look = GameObject::Create(name, parent);
    auto* renderer = look->AddComponent<Platform::SpriteRenderer>();
    renderer->SortingOrder = FLOOR_ITEM_ORDER;
    renderer->Size = size;
    renderer->GetTransform().LocalPosition = {0, size.y * 0.4f, 0};
    return look;
}

// The floor's tap finds the object through this circle over its look.
void TapArea(GameObject* object, Platform::Vector2 size) {
    // The radius is half the width: 0.9 for a beetle, 0.7 for a pickup.
    auto* collider = object->AddComponent<Platform::CircleCollider2D>();
    collider->Radius = size.x * 0.5f;
    collider->Offset = {0, size.y * 0.4f};
}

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
    // The looks get a parent of their own, so the boost can find them there by name, apart from
    // the beetle's other parts.
    boost->BoosterParent = looks;
    // One look per boost definition, plus the default one.
    auto* fallback = Look(World::WorkshopBoosts::WorldGlobalBoost::DEFAULT_LOOK, looks, BEETLE_SIZE);
    fallback->GetComponent<Platform::SpriteRenderer>()->SetSprite(DEFAULT_BEETLE_SPRITE);
    // Each look starts switched off, the default one included, so a fresh beetle shows none until
    // one is turned on.
    fallback->SetActive(false);
    // Without a definition library the beetle still gets its default look.
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        for (const auto& definition : library->GetAll<Definitions::GlobalBoostDefinition>()) {
            // Looks are keyed by asset name. An unnamed definition gets none, and definitions that
            // share a name share the first one's look and badge.
            if (definition->AssetName.empty() || looks->Find(definition->AssetName)) continue;
            // Every beetle is a beetle; the boost it offers shows as a small badge on its back.
            auto* look = Look(definition->AssetName, looks, BEETLE_SIZE);
            look->GetComponent<Platform::SpriteRenderer>()->SetSprite(DEFAULT_BEETLE_SPRITE);
            if (definition->DisplaySprite) {
                auto* badge = GameObject::Create("Badge", look);
                auto* renderer = badge->AddComponent<Platform::SpriteRenderer>();
                // One order above the beetle, so the badge is drawn over its back.
                renderer->SortingOrder = FLOOR_ITEM_ORDER + 1;
                renderer->Size = BEETLE_SIZE * 0.4f;
                renderer->SetSprite(definition->DisplaySprite);
                // Relative to the look, not the beetle's root: 0.54 to the right and 0.54 up, so
                // the badge is shown and hidden together with its look.
                badge->GetTransform().LocalPosition = {BEETLE_SIZE.x * 0.3f, BEETLE_SIZE.y * 0.3f, 0};
            }
            look->SetActive(false);
        }
    // The circle goes on the root, so a tap works the same whichever look is showing.
    TapArea(beetle, BEETLE_SIZE);
    beetle->AddComponent<World::WorkshopBoosts::BeetleWalk>();
    beetle->SetActive(true);
    return beetle;
}

GameObject* BuildPickup(const FloorPickupTemplate& description, GameObject* parent) {
    auto* pickup = Inactive(description.Key(), parent);
    auto* collector = pickup->AddComponent<World::WorkshopBoosts::WorldResourceCollector>();
    // Type and the ad flag are set while the pickup is still inactive, before activation runs its
    // callbacks.
    collector->Type = description.ResourceType();
    collector->IsAdRewarded = description.IsAdRewarded;
    TapArea(pickup, PICKUP_SIZE);
    auto* look = Look("Sprite", pickup, PICKUP_SIZE);
    // A description with no sprite name still gets its look object and tap circle; only the sprite
    // is left unset.
    if (!description.Sprite.empty()) look->GetComponent<Platform::SpriteRenderer>()->SetSprite(description.Sprite);
    pickup->SetActive(true);
    return pickup;
}

}  // namespace

void RegisterBoostAndPickupTemplates() {
    auto& loader = Platform::AssetLoader::Current();
    // A key that is already registered keeps its template, which makes repeated calls harmless.
    if (!loader.HasTemplate(BEETLE_TEMPLATE)) loader.RegisterTemplate(BEETLE_TEMPLATE, BuildBeetle);
    for (const auto& description : World::WorkshopBoosts::FloorPickupTemplates::Load())
        if (!loader.HasTemplate(description.Key()))
            loader.RegisterTemplate(description.Key(),
                                    [description](GameObject* parent) { return BuildPickup(description, parent); });
}

void BuildBoostAndPickupWorldObjects(GameObject& worldRoot) {
    RegisterBoostAndPickupTemplates();
    auto& loader = Platform::AssetLoader::Current();
    // Gives null for a key that was never registered, so a missing pickup description leaves that
    // prefab field empty instead of asking the loader for an unknown template.
    auto lookUp = [&loader](const std::string& key) {
        return loader.HasTemplate(key) ? loader.GetTemplate(key) : nullptr;
    };

    auto* boosts = GameObject::Create("GlobalBoostIncentiveController", &worldRoot);
    auto* incentives = boosts->AddComponent<World::WorkshopBoosts::GlobalBoostIncentiveController>();
    incentives->BoostPrefab = lookUp(BEETLE_TEMPLATE);
    incentives->XpPopupPrefab = XpBubbleTemplate();
    incentives->Canvas = BuildXpBubbleCanvas();

    auto* pickups = GameObject::Create("GlobalPickupController", &worldRoot)
                        ->AddComponent<World::WorkshopBoosts::GlobalPickupController>();
    // These names must match the Key() of the loaded pickup descriptions; a mismatch shows up only
    // as a null prefab.
    pickups->GoldPrefab = lookUp("GoldPickup");
    pickups->SeedPrefab = lookUp("SeedPickup");
    pickups->PremiumPrefab = lookUp("PremiumPickup");
    pickups->SeedAdPrefab = lookUp("SeedAdPickup");
    pickups->PremiumAdPrefab = lookUp("PremiumAdPickup");
}

}  // namespace Scenes
