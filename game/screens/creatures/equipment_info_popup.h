#pragma once

#include <memory>

#include "game/architecture/i_system.h"
#include "game/inventory/unlocked_equipment.h"
#include "game/screen_manager/popup.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace UI {

// One owned cosmetic: its level, bonus and copies towards the next level, with its level-up.
class EquipmentInfoPopup : public ScreenManager::Popup, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.EquipmentInfoPopup")

    Platform::Ref<Platform::Label> NameLabel, LevelText, InfoLabel, CountLabel;
    Platform::Ref<Platform::Slider> CountSlider;
    Platform::Ref<Platform::Button> UpgradeButton;

    Architecture::IArchitecture* GetArchitecture() const override;
    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    void SetUi(const Inventory::UnlockedEquipment& entry);
    void Upgrade();

    const std::shared_ptr<Inventory::UnlockedEquipment>& Target() const { return _targetEquipment; }

private:
    std::shared_ptr<Inventory::UnlockedEquipment> _targetEquipment;
    Platform::Ref<GenericListItemUI> _listItem;
};

// A cosmetic shown worn by one of the player's creatures, picked at random.
class CosmeticsPreviewPopup : public ScreenManager::Popup {
public:
    IDLE_TYPE_NAME("UI.CosmeticsPreviewPopup")

    void Open(const ScreenManager::ViewData& data) override;

private:
    std::shared_ptr<Definitions::EquipmentDefinition> _definition;
};

}  // namespace UI
