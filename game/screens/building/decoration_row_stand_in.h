#pragma once

#include <memory>

#include "game/ui/generic_list_item_ui.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"

namespace UI {

// Stands in for the decoration menu's row until the shared decoration row is available: a
// structure decoration already standing in the world is marked placed and cannot be chosen again.
class DecorationRowStandIn : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.DecorationRowStandIn")

    Platform::Ref<Platform::GameObject> AlreadyPlaced;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
};

}  // namespace UI
