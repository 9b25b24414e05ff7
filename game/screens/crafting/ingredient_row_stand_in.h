#pragma once

#include <memory>
#include <string>

#include "game/ui/generic_list_item_ui.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/label.h"

namespace UI {

// Stands in for the ingredient picker's row until the shared ingredient row is available: the
// item's picture, name, bonus and sell bonus, and pickable only when a built station makes it.
class IngredientRowStandIn : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.IngredientRowStandIn")

    Platform::Ref<Platform::GameObject> RequiresStationParent;
    Platform::Ref<Platform::Label> ItemBonusLabel;
    Platform::Ref<Platform::Label> PriceLabel;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
};

}  // namespace UI
