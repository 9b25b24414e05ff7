#pragma once

#include <memory>
#include <string>

#include "game/ui/engine_system_user.h"
#include "game/ui/generic_list_item_ui.h"
#include "platform/ui/button.h"

namespace World {
class WorldManager;
}

namespace UI {

// An owned decoration of the decoration build menu; a structure decoration already standing in
// the world is marked and cannot be chosen again.
class DecorationSlotUI : public GenericListItemUI, public EngineSystemUser {
public:
    IDLE_TYPE_NAME("UI.DecorationSlotUI")

    Platform::Ref<Platform::GameObject> AlreadyPlaced;

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Button> _button;
    mutable World::WorldManager* _worldManager = nullptr;
};

}  // namespace UI
