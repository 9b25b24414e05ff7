#pragma once

#include <memory>
#include <string>

#include "game/definitions/equipment_definition.h"
#include "game/ui/engine_system_user.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/ui/slider.h"

namespace Inventory {
class InventoryManager;
}

namespace UI {

// A cosmetic of the equipment tab: owned or a silhouette, worn or not, and its copies towards the
// next cosmetic level.
class EquipmentSlotListItemUI : public GenericListItemUI, public EngineSystemUser {
public:
    IDLE_TYPE_NAME("UI.EquipmentSlotListItemUI")

    static constexpr const char* UNKNOWN_NAME = "????";

    Platform::Ref<Platform::GameObject> EquippedImage;
    Platform::Ref<Platform::GameObject> Padlock;
    Platform::Ref<Platform::GameObject> PreviewButton;
    Platform::Ref<Platform::Slider> Slider;
    Platform::Ref<Platform::Label> AmountLabel;
    Platform::Ref<Platform::GameObject> CanUpgrade;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    void Set(const std::shared_ptr<Definitions::EquipmentDefinition>& definition, bool isEquipped);
    void SetEquipped(bool isEquipped);
    void Refresh() override;
    bool HasUnlocked();
    // Opens the cosmetic's information popup.
    void Preview();

    Inventory::InventoryManager* InventoryManager() const;

private:
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
    std::shared_ptr<Definitions::EquipmentDefinition> _definition;
};

}  // namespace UI
