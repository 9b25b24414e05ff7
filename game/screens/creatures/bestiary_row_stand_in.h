#pragma once

#include "game/ui/generic_list_item_ui.h"

namespace UI {

// A species in the bestiary: its picture, a silhouette until the player has owned one. Stands in
// for the shared bestiary rows until those are part of the game.
class BestiaryRowStandIn : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.BestiaryRowStandIn")

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
};

}  // namespace UI
