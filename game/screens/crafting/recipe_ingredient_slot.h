#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/architecture/i_system.h"
#include "game/definitions/item_definition.h"
#include "game/screens/crafting/i_can_request_definition.h"
#include "game/screens/crafting/statistic_adjuster_display_label.h"
#include "game/vocabulary/definition_enums.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_event.h"

namespace World {
class WorldManager;
}

namespace UI {

// One ingredient position of a crafting panel: holds one item of its kind and an amount, and
// announces every change the player makes so the panel can recompute the recipe.
class RecipeIngredientSlot : public Platform::Component,
                             public Inventory::ICanRequestDefinition,
                             public Architecture::ICanGetSystem {
public:
    static constexpr const char* TUTORIAL_ITEM = "Water";
    // The gold icon and the item's sell-price bonus, for items whose bonus targets nothing.
    static constexpr const char* SELL_BONUS_TEXT = "<sprite index=[0]> {0}";

    Platform::Ref<Platform::GameObject> ClearIcon;
    Platform::Ref<Platform::Label> AmountLabel;
    Platform::Ref<Platform::Image> DisplayImage;
    Platform::Ref<StatisticAdjusterDisplayLabel> BonusLabel;
    Platform::Ref<Platform::GameObject> PlaceholderText;
    int CurrentAmount = 1;
    int MaxAmount = 5;
    Platform::UIEvent<> RecipeChanged;
    Definitions::ItemResourceType TargetItemType = Definitions::ItemResourceType::None;

    Architecture::IArchitecture* GetArchitecture() const override;

    std::pair<std::shared_ptr<Definitions::ItemDefinition>, int> Item() const {
        return {_itemDefinition, CurrentAmount};
    }
    bool HasItem() const { return _itemDefinition != nullptr; }

    // Bound to the slot's buttons.
    void TryGetItem();
    void Increase();
    void Decrease();
    void SetTutorialDefinition();

    void OnDefinitionFetched(const std::shared_ptr<Definitions::ItemDefinition>& item) override;
    void Clear();
    void ClearSilent();
    int GetCraftTime() const;

    std::string TypeName() const override { return "UI.RecipeIngredientSlot"; }

private:
    void Redraw();

    std::shared_ptr<Definitions::ItemDefinition> _itemDefinition;
    World::WorldManager* _worldManager = nullptr;
};

}  // namespace UI
