#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/creatures/creature.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/mailbox_manager.h"
#include "game/inventory/recipe_manager.h"
#include "game/support/systems_fixture.h"
#include "game/world/boost.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"

namespace TestSupport {

// Content and handles for the workshop floor: an item, a station making it, a species and a trait.
class FloorFixture : public SystemsFixture {
protected:
    void SetUp() override;

    World::WorldManager& World() { return System<World::WorldManager>(); }
    Creatures::CreatureManager& Roster() { return System<Creatures::CreatureManager>(); }
    World::Workshop& Workshop() { return System<World::Workshop>(); }
    Inventory::InventoryManager& Wallet() { return System<Inventory::InventoryManager>(); }
    Inventory::RecipeManager& Recipes() { return System<Inventory::RecipeManager>(); }
    Mailbox::MailboxManager& Mail() { return System<Mailbox::MailboxManager>(); }

    std::shared_ptr<Definitions::TraitDefinition> Trait(std::int64_t id, Statistics::Statistic statistic, float amount);
    // A creature of the fixture's species holding these traits, added to the roster.
    std::shared_ptr<Creatures::Creature> OwnedCreature(
        const std::vector<std::shared_ptr<Definitions::TraitDefinition>>& traits, int level = 1);
    // A workshop boost on one statistic that lasts an hour.
    void Boost(Statistics::Statistic statistic, float value);
    // An unlocked cosmetic whose bonus is on one statistic.
    void Cosmetic(std::int64_t id, Statistics::Statistic statistic, float value);

    std::shared_ptr<Definitions::ItemDefinition> _item;
    std::shared_ptr<Definitions::StationDefinition> _stationDefinition;
    std::shared_ptr<Definitions::CreatureDefinition> _species;
    std::shared_ptr<Definitions::DecorationDefinition> _rug;
    std::shared_ptr<Definitions::DecorationDefinition> _plant;
    std::shared_ptr<Definitions::DecorationDefinition> _table;
};

}  // namespace TestSupport
