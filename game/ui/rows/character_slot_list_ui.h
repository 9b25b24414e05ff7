#pragma once

#include <memory>
#include <string>

#include "game/creatures/creature.h"
#include "game/ui/generic_list_item_ui.h"

namespace UI {

// A creature row that also marks a creature working at a station and may name its race.
class CharacterSlotListUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.CharacterSlotListUI")

    Platform::Ref<Platform::GameObject> IsOnStationImage;
    // Optional.
    Platform::Ref<Platform::Label> RaceLabel;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    void PreviewCreature() {}

    std::shared_ptr<Creatures::Creature> ShownCreature() const { return _creature; }

private:
    std::shared_ptr<Creatures::Creature> _creature;
};

}  // namespace UI
