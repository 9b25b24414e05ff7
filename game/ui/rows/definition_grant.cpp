/*
 * Tries the target as a decoration, a cosmetic and then a species, and at the first match hands it
 * over through the wallet or the creature factory.
 */
#include "game/ui/rows/definition_grant.h"

#include "game/creatures/creature_factory.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/inventory_manager.h"

namespace UI {

// A null target fails each cast and so also returns false.
bool DefinitionGrant::Grant(const std::shared_ptr<Definitions::CoreDefinition>& target,
                            Inventory::InventoryManager& wallet) {
    if (auto decoration = std::dynamic_pointer_cast<Definitions::DecorationDefinition>(target)) {
        wallet.AddDecoration(decoration);
        return true;
    }
    if (auto cosmetic = std::dynamic_pointer_cast<Definitions::EquipmentDefinition>(target)) {
        wallet.AddEquipment(cosmetic);
        return true;
    }
    if (auto species = std::dynamic_pointer_cast<Definitions::CreatureDefinition>(target)) {
        // A species counts as granted only if the factory returns a creature; null becomes false,
        // so the caller can tell that nothing was handed over.
        return Creatures::CreatureFactory::CreateAddAndNotify(species, nullptr, nullptr) != nullptr;
    }
    return false;
}

}  // namespace UI
