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

// A row of the ingredient picker: an item with its recipe and sell-price bonuses; items no built
// station makes are shown but cannot be picked.
class RecipeListItemUI : public GenericListItemUI, public EngineSystemUser {
public:
    IDLE_TYPE_NAME("UI.RecipeListItemUI")

    static constexpr const char* PRICE_FORMAT = "<sprite index=[0]>{0}";

    Platform::Ref<Platform::GameObject> RequiresStationParent;
    Platform::Ref<Platform::Label> ItemBonusLabel;
    Platform::Ref<Platform::Label> PriceLabel;

    bool IsActive() const { return _active; }

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;

private:
    mutable World::WorldManager* _worldManager = nullptr;
    Platform::Ref<Platform::Button> _button;
    bool _active = true;
};

}  // namespace UI
