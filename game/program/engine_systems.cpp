/*
 * Builds the game's systems and passes ownership of each one to the engine. Init fixes the
 * sequence: saving and scene loading come first, then the workshop and the managers that follow
 * it, with the tick manager last. Moving a line changes which systems its Initialise can see.
 */
#include "game/architecture/engine.h"

#include "game/architecture/notification_refresh_notifier.h"
#include "game/architecture/save_system.h"
#include "game/architecture/scene_loader.h"
#include "game/common/tick_manager.h"
#include "game/creatures/creature_manager.h"
#include "game/creatures/creature_texture_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop.h"
#include "game/world/workshop_reward_manager.h"
#include "game/world/world_manager.h"

namespace Architecture {

void Engine::Init() {
    // The order is the save order and the tick order; each Initialise sees only those before it.
    AddSystem(std::make_unique<Core::SaveSystem>());
    AddSystem(std::make_unique<Core::SceneLoader>());
    auto workshop = std::make_unique<World::Workshop>();
    // Set before the move below, because the local pointer is null once AddSystem has taken the
    // workshop.
    workshop->SetRefreshNotifier(std::make_shared<Core::NotificationRefreshNotifier>());
    AddSystem(std::move(workshop));
    AddSystem(std::make_unique<World::WorkshopRewardManager>());
    AddSystem(std::make_unique<World::WorldManager>());
    AddSystem(std::make_unique<Inventory::InventoryManager>());
    AddSystem(std::make_unique<Creatures::CreatureTextureManager>());
    AddSystem(std::make_unique<Creatures::CreatureManager>());
    AddSystem(std::make_unique<Inventory::RecipeManager>());
    AddSystem(std::make_unique<Mailbox::MailboxManager>());
    AddSystem(std::make_unique<World::ChallengeManager>());
    AddSystem(std::make_unique<Core::TickManager>());
    // Held in a shared pointer and not passed to AddSystem, so it takes no place in the order
    // above.
    AdManager = std::make_shared<Ads::AdManager>();
}

}  // namespace Architecture
