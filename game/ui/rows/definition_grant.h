#pragma once

#include <memory>

#include "game/definitions/core_definition.h"

namespace Inventory {
class InventoryManager;
}

namespace UI {

// Hands the player a definition won as a reward, by its kind: a decoration is owned, a cosmetic
// gains a copy, a species gives a new creature.
class DefinitionGrant {
public:
    // False, granting nothing, for a target of another kind.
    static bool Grant(const std::shared_ptr<Definitions::CoreDefinition>& target, Inventory::InventoryManager& wallet);
};

}  // namespace UI
