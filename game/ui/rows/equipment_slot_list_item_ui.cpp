/*
 * Draws a cosmetic as a list row, with the copies owned measured against the number its level
 * requires. SetUI draws everything but the equipped mark from the wallet's entry. Set adds that
 * mark, and Refresh repeats SetUI for the remembered cosmetic, so it picks up changes in the
 * wallet.
 */
#include "game/ui/rows/equipment_slot_list_item_ui.h"

#include <fmt/format.h>

#include "game/inventory/inventory_manager.h"
#include "game/ui/screen_opener.h"
#include "game/vocabulary/screen_names.h"

namespace UI {

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

Inventory::InventoryManager* EquipmentSlotListItemUI::InventoryManager() const {
    return CachedSystem(_inventoryManager);
}

void EquipmentSlotListItemUI::SetUI(const std::shared_ptr<ICanDisplayInList>& target) {
    GenericListItemUI::SetUI(target);
    auto definition = std::dynamic_pointer_cast<Definitions::EquipmentDefinition>(target);
    if (!definition) return;
    auto* wallet = InventoryManager();
    const auto entry = wallet ? wallet->GetEquipment(definition.get()) : nullptr;
    // An entry alone does not mean ownership: with a TotalUnlocked of 0 the row still shows a
    // black picture, the unknown name and the padlock.
    const bool owned = entry && entry->TotalUnlocked >= 1;
    _definition = definition;
    if (auto* image = DisplayImage.Get()) image->Color = owned ? Platform::Color::White() : Platform::Color::Black();
    if (auto* name = DisplayNameLabel.Get()) name->SetText(owned ? definition->DisplayName : UNKNOWN_NAME);
    // Collecting copies makes sense only for a cosmetic that may be owned at least twice and is
    // not unlocked by default; others get neither the slider nor the preview button.
    const bool collectable = definition->MaximumAllowedToOwn >= 2 && !definition->UnlockedByDefault;
    SetActive(PreviewButton, owned && collectable);
    SetActive(Padlock, !entry || entry->TotalUnlocked == 0);
    // Hidden up front, because a cosmetic without an entry returns early below and would otherwise
    // keep the slider and upgrade mark of the previous one.
    if (auto* slider = Slider.Get()) slider->GetGameObject()->SetActive(false);
    SetActive(CanUpgrade, false);
    // A reused row keeps no count of the cosmetic it showed before.
    if (auto* amount = AmountLabel.Get()) amount->SetText("");
    if (!entry) return;
    SetActive(CanUpgrade, entry->CanLevelUp());
    const int requirement = Inventory::UnlockedEquipment::RequirementForLevel(entry->CurrentLevel);
    // The wallet needs no test here, since an entry can only have come from it.
    const int copies = wallet->TotalOwned(definition.get());
    if (auto* slider = Slider.Get()) {
        slider->GetGameObject()->SetActive(collectable);
        // With 3 copies and a requirement of 5 the bar fills to three fifths and the label reads
        // 3/5.
        slider->SetMaxValue(static_cast<float>(requirement));
        slider->SetValueWithoutNotify(static_cast<float>(copies));
    }
    if (auto* amount = AmountLabel.Get()) amount->SetText(fmt::format("{0}/{1}", copies, requirement));
}

void EquipmentSlotListItemUI::Set(const std::shared_ptr<Definitions::EquipmentDefinition>& definition,
                                  bool isEquipped) {
    SetUI(definition);
    SetEquipped(isEquipped);
}

void EquipmentSlotListItemUI::SetEquipped(bool isEquipped) { SetActive(EquippedImage, isEquipped); }

// Leaves the equipped mark as it was, since SetUI does not touch it.
void EquipmentSlotListItemUI::Refresh() {
    if (_definition) SetUI(_definition);
}

// Asks the wallet anew, so the answer does not depend on when the row was last drawn.
bool EquipmentSlotListItemUI::HasUnlocked() {
    auto* wallet = InventoryManager();
    return wallet && _definition && wallet->HasUnlockedEquipment(_definition.get());
}

void EquipmentSlotListItemUI::Preview() {
    auto* wallet = InventoryManager();
    if (!wallet || !_definition) return;
    ScreenOpener::Open(ScreenManager::ScreenNames::EQUIPMENT_INFO,
                       ScreenManager::ViewData(wallet->GetEquipment(_definition.get()), this));
}

}  // namespace UI
