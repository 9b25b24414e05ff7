/*
 * Fills an icon and an amount, and colours the amount by whether the player can pay it when asked
 * to check.
 */
#include "game/ui/resource_cost_ui.h"

#include "game/architecture/engine.h"
#include "game/architecture/sprite_library.h"
#include "game/common/string_extensions.h"
#include "game/inventory/inventory_manager.h"

namespace UI {

void ResourceCostUI::Setup(Inventory::ResourceType type, int amount, bool validate) {
    if (auto* label = DisplayLabel.Get()) {
        label->SetText(Architecture::Extensions::StringExtensions::ToKiloFormatString(amount));
        // Resets the colour on every call; without this, a label that once showed an unaffordable
        // cost would stay red.
        label->SetColor(AFFORDABLE);
    }
    if (auto* image = DisplayImage.Get()) image->SetSprite(Architecture::Core::SpriteLibrary::GetResourceSprite(type));
    if (!validate) return;
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    // A missing inventory system counts as not affordable, so the amount turns red then too.
    const bool affordable = wallet && wallet->CanAfford(type, amount);
    if (auto* label = DisplayLabel.Get(); label && !affordable) label->SetColor(UNAFFORDABLE);
}

}  // namespace UI
