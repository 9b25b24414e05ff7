#pragma once

#include <memory>
#include <string>

#include "game/ui/generic_list_item_ui.h"

namespace UI {

// One trait of a creature with its strength at a level (level 1 unless the fill names one).
class TraitDisplayUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.TraitDisplayUI")

    void SetUI(const std::shared_ptr<ICanDisplayInList>& target, const ScreenManager::ViewData& par) override;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;

    // The last integer of the fill values, 1 when there is none.
    static int LevelFrom(const ScreenManager::ViewData& par);

protected:
    void ShowTrait(const std::shared_ptr<ICanDisplayInList>& target, int level);
};

}  // namespace UI
