/*
 * Fills a dressing list row for one cosmetic and keeps its definition so the lock state can be
 * worked out again later. Set has to store the definition first, because HasUnlocked reads it. The
 * worn state lives in the marker object alone: IsEquipped reads it back, and Refresh hands it to
 * Set again.
 */
#include "game/screens/creatures/cosmetic_row_stand_in.h"

#include "game/architecture/engine.h"
#include "game/inventory/inventory_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/label.h"

namespace UI {

bool CosmeticRowStandIn::HasUnlocked() const {
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    // No definition or no inventory manager counts as locked.
    return _definition && wallet && wallet->HasUnlockedEquipment(_definition.get());
}

void CosmeticRowStandIn::Set(const std::shared_ptr<Definitions::EquipmentDefinition>& definition, bool equipped) {
    _definition = definition;
    GenericListItemUI::SetUI(definition);
    if (auto* label = DisplayNameLabel.Get()) label->SetText(definition ? definition->DisplayName : std::string());
    if (auto* padlock = Padlock.Get()) padlock->SetActive(!HasUnlocked());
    if (auto* preview = PreviewButton.Get()) preview->SetActive(HasUnlocked());
    SetEquipped(equipped);
}

void CosmeticRowStandIn::SetEquipped(bool equipped) {
    if (auto* marker = EquippedMarker.Get()) marker->SetActive(equipped);
}

bool CosmeticRowStandIn::IsEquipped() const {
    const auto* marker = EquippedMarker.Get();
    // Without a marker object the row reports not worn, even after SetEquipped(true).
    return marker && marker->ActiveSelf();
}

}  // namespace UI
