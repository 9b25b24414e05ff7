#pragma once

#include <memory>

#include "game/definitions/equipment_definition.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/ui/button.h"

namespace UI {

// One cosmetic in the dressing list: worn marker, padlock while not unlocked. Stands in for the
// shared cosmetic rows until those are part of the game.
class CosmeticRowStandIn : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.CosmeticRowStandIn")

    Platform::Ref<Platform::GameObject> Padlock;
    Platform::Ref<Platform::GameObject> EquippedMarker;
    Platform::Ref<Platform::Button> RowButton;
    // Opens the cosmetic's information; shown for owned cosmetics only.
    Platform::Ref<Platform::GameObject> PreviewButton;

    void Set(const std::shared_ptr<Definitions::EquipmentDefinition>& definition, bool equipped);
    void SetEquipped(bool equipped);
    void Refresh() override { Set(_definition, IsEquipped()); }
    bool HasUnlocked() const;
    bool IsEquipped() const;
    std::shared_ptr<Definitions::EquipmentDefinition> Definition() const { return _definition; }

private:
    std::shared_ptr<Definitions::EquipmentDefinition> _definition;
};

}  // namespace UI
