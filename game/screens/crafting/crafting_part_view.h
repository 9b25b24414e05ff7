/*
 * Declares the panel behind one crafting tab, with its widgets, the recipe it works on and the
 * station it belongs to. Category selects the recipe, notification and statistics, while
 * TargetStation names the station definition to look for among the built ones. Derived panels can
 * override the virtual methods, but the checks for starting a brew stay in TryBrew and the recipe
 * subscription follows OnEnable and OnDisable.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/recipe.h"
#include "game/screens/crafting/recipe_ingredient_slot.h"
#include "game/ui/resource_cost_display_label.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/core/subscription.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Inventory {
class RecipeManager;
}
namespace World {
class Station;
class WorldManager;
}  // namespace World

namespace UI {

// One tab of the crafting screen: composes, brews, sells and uses the recipe of one station
// category. The kinds add their own picture of the craft.
class CraftingPartView : public Platform::Component, public IRequireConfirmation, public Architecture::ICanGetSystem {
public:
    using RowTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

    static constexpr const char* WARNING_HEADER = "Warning!";
    static constexpr const char* NO_CREATURE_MESSAGE = "Assign a creature to this station to begin!";
    static constexpr const char* CANCEL_MESSAGE = "Are you sure you want to cancel? You will lose all materials!";
    static constexpr const char* AWAITING_TEXT = "Awaiting Resources";
    static constexpr const char* IN_PROGRESS_TEXT = "In Progress...";
    static constexpr const char* COMPLETED_TEXT = "Completed!";
    // Passed to AddResource with the payment to tell where the currency came from.
    static constexpr const char* SELL_LOCATION = "SELL_CRAFTABLE";

    // The player's choice is read from these slots; OnRecipeUpdated copies it into the recipe, so
    // the slots decide while the craft is being composed.
    std::vector<Platform::Ref<RecipeIngredientSlot>> RecipeSlots;
    Platform::Ref<Platform::Label> TimeLabel;
    Platform::Ref<Platform::GameObject> InProgressParent;
    Platform::Ref<Platform::GameObject> BrewParent;
    Platform::Ref<Platform::GameObject> NeededItemsParent;
    // Makes one ingredient row under the given parent. It may be empty or return null; the row is
    // then left out.
    RowTemplate NeededItemsPrefab;
    Platform::Ref<Platform::Button> BrewButton;
    Platform::Ref<Platform::Button> CancelButton;
    Platform::Ref<Platform::Button> SellButton;
    Platform::Ref<Platform::Button> UseButton;
    Platform::Ref<Platform::Label> StatusLabel;
    // Filled by index, so the number of labels limits how many bonuses can be seen.
    std::vector<Platform::Ref<Platform::Label>> BonusLabels;
    // Holds the sell price and the boost duration, which mean nothing before an ingredient is picked.
    Platform::Ref<Platform::GameObject> OutcomeParent;
    Platform::Ref<ResourceCostDisplayLabel> SellPriceLabel;
    Platform::Ref<Platform::Label> DurationLabel;
    Platform::Ref<Platform::Label> CraftableDisplayNameLabel;
    // Set together with TargetStation: the recipe is fetched by category and the station by
    // definition, and nothing here checks that the two agree.
    Definitions::StationCategory Category = Definitions::StationCategory::Potion;
    std::shared_ptr<Definitions::StationDefinition> TargetStation;

    // Fetched in OnEnable and null when the manager has none; the panel then shows no craft.
    std::shared_ptr<Inventory::Recipe> CurrentRecipe;
    // Cache behind Station(), emptied in OnEnable. Use Station() to read it, as this stays null
    // for a station built later.
    std::shared_ptr<World::Station> LinkedStation;

    Architecture::IArchitecture* GetArchitecture() const override;

    void OnConfirmation() override;
    void OnCancellation() override;
    // An override should call this version: it alone records the drawn state, and without that
    // Update would redraw on every call.
    virtual void SetUI();
    // Takes effect only in the Building state, so slot changes cannot alter a craft that has
    // begun.
    virtual void OnRecipeUpdated();
    // Called at the end of SetUI, so an override takes part in each redraw that has a recipe.
    virtual void SetCraftableDisplayLabel();
    // Starts the brew and ignores whether it was refused; a derived panel that needs the answer
    // can call TryBrew.
    virtual void ConfirmBrew();
    void CancelBrew();
    void Sell();
    // Like Sell, it ends the craft, so one finished craft gives either money or boosts.
    void Use();

    std::string TypeName() const override { return "UI.CraftingPartView"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    World::WorldManager* Worlds();
    Inventory::RecipeManager* Recipes();
    // The built station of this panel, looked up again when it was not linked yet.
    World::Station* Station();
    // Brews when every condition still holds; false when it refused.
    bool TryBrew();

private:
    // Empties the slots and redraws, but does not touch the recipe; callers cancel that first.
    void StartAfresh();
    void RedrawNeededItems();
    void RedrawBonuses();
    void ScheduleCompletionNotification();
    std::string CraftTimeText() const;

    World::WorldManager* _worldManager = nullptr;
    Inventory::RecipeManager* _recipeManager = nullptr;
    // Keeps the redraw listener attached while the panel is enabled. It is released before each
    // new subscription, so there is one at most.
    Platform::Subscription _recipeUpdated;
    // Empty until a recipe is first drawn. An empty optional differs from every state, so Update
    // draws a recipe that has not been shown yet.
    std::optional<Inventory::RecipeState> _drawnState;
};

}  // namespace UI
