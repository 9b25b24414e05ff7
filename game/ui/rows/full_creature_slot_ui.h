#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/architecture/signals/signal.h"
#include "game/creatures/creature.h"
#include "game/ui/generic_list_item_ui.h"

namespace UI {

// The creature picker's row: portrait, name and a row of level icons.
class FullCreatureSlotUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.FullCreatureSlotUI")

    std::vector<Platform::Ref<Platform::Image>> LevelIcons;
    Architecture::Signals::Signal<std::shared_ptr<Creatures::Creature>> OnInspected;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    void Inspect();
    void SetLevel() {}
};

}  // namespace UI
