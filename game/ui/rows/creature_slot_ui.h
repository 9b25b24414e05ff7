#pragma once

#include <memory>
#include <string>

#include "game/ui/generic_list_item_ui.h"

namespace UI {

// The smallest creature row: the portrait only, drawn through the two-value fill.
class CreatureSlotUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.CreatureSlotUI")

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target, const ScreenManager::ViewData& par) override;
};

}  // namespace UI
