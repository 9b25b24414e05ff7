#pragma once

#include <memory>
#include <string>

#include "game/creatures/creature.h"
#include "game/ui/generic_list_item_ui.h"

namespace UI {

// A creature row of the creature management lists that writes the name into its own label.
class CharacterListUI : public GenericListItemUI {
public:
    IDLE_TYPE_NAME("UI.CharacterListUI")

    Platform::Ref<Platform::Label> NameLabel;
    Platform::Ref<Platform::Label> LevelLabel;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
};

}  // namespace UI
