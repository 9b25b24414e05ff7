#pragma once

#include <memory>

#include "game/architecture/signals/signal.h"
#include "game/creatures/creature.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/ui/label.h"

namespace UI {

// A creature's row in the creature screens' lists: portrait, name and level. Stands in for the
// shared creature rows until those are part of the game.
class CreatureRowStandIn : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.CreatureRowStandIn")

    Platform::Ref<Platform::Label> LevelLabel;
    Architecture::Signals::Signal<std::shared_ptr<Creatures::Creature>> OnInspected;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    void Refresh() override;
    // Bound to the row's inspect button.
    void Inspect();

    std::shared_ptr<Creatures::Creature> GetCreature() const { return std::dynamic_pointer_cast<Creatures::Creature>(Target); }
};

}  // namespace UI
