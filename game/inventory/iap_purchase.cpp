/*
 * Looks a pack's reward up by name on each call, giving null for an empty name or while there is
 * no library instance.
 */
#include "game/inventory/iap_purchase.h"

#include "game/architecture/definition_library.h"

namespace IAPs {

std::shared_ptr<Definitions::CoreDefinition> IAPPurchase::RewardDefinition() const {
    if (RewardDefinitionName.empty()) return nullptr;
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    return library ? library->GetDefinitionByName<Definitions::CoreDefinition>(RewardDefinitionName) : nullptr;
}

}  // namespace IAPs
