#pragma once

#include "game/ui/generic_list_item_ui.h"

namespace UI {

// A row that shows nothing and keeps no target.
class ActiveBoostDisplayUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.ActiveBoostDisplayUI")

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& /*target*/) override {}
};

}  // namespace UI
