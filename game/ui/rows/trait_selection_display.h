#pragma once

#include <memory>
#include <string>

#include "game/ui/generic_list_item_ui.h"

namespace UI {

// A trait slot of the respec screen; an empty slot invites a new trait.
class TraitSelectionDisplay : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.TraitSelectionDisplay")

    static constexpr const char* EMPTY_SLOT_TEXT = "Find a new trait";

    void SetUI(const std::shared_ptr<ICanDisplayInList>& target, const ScreenManager::ViewData& obj) override;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
};

}  // namespace UI
