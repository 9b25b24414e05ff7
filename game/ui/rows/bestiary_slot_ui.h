#pragma once

#include <memory>
#include <string>

#include "game/ui/engine_system_user.h"
#include "game/ui/generic_list_item_ui.h"

namespace Creatures {
class CreatureManager;
}

namespace UI {

// A species of the bestiary: its picture, a black silhouette while the player owns none.
class BestiarySlotUI : public GenericListItemUI, public EngineSystemUser {
public:
    IDLE_TYPE_NAME("UI.BestiarySlotUI")

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;

    Creatures::CreatureManager* CreatureManager() const;

private:
    mutable Creatures::CreatureManager* _creatureManager = nullptr;
};

}  // namespace UI
