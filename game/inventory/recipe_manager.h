/*
 * Declares the owner of the crafting orders, which other code reaches by station category. The
 * orders are shared pointers, so a caller of GetRecipe works on the same order that is ticked and
 * saved.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/inventory/recipe.h"
#include "game/vocabulary/definition_enums.h"
#include "game/vocabulary/i_persistent.h"
#include "game/vocabulary/i_tick.h"

namespace Inventory {

// One crafting order per station category; the second tick completes orders whose time has come.
class RecipeManager : public ::Architecture::ASystem, public ::Architecture::IPersistent, public ::Architecture::ITick {
public:
    IDLE_TYPE_NAME("Inventory.RecipeManager")

    using RecipeMap = std::vector<std::pair<Definitions::StationCategory, std::shared_ptr<Recipe>>>;

    void Initialise() override;
    void Save(const Platform::SaveFileSettings& settings) override;
    void Load(const Platform::SaveFileSettings& settings) override;
    void OnSecondTick() override;
    void OnMinuteTick() override {}

    // Null when the list has no such category, as before Initialise or Load has run.
    std::shared_ptr<Recipe> GetRecipe(Definitions::StationCategory category) const;
    void BeginRecipe(Definitions::StationCategory category);
    void CancelRecipe(Definitions::StationCategory category);
    bool HasActiveRecipe(Definitions::StationCategory category) const;
    bool HasCompletedRecipe() const;
    bool TryAndFulfillRecipe(const std::shared_ptr<Definitions::ItemDefinition>& item);
    void CompleteRecipe(Definitions::StationCategory category);

    // Refers to the live list, whose contents Initialise and Load replace; copy it before running
    // code that may do either.
    const RecipeMap& ActiveRecipes() const { return _activeRecipes; }

private:
    static RecipeMap FreshRecipes();
    std::string Key(const char* name) const;

    // Searched from the front on each lookup, which is cheap for so few categories.
    RecipeMap _activeRecipes;
};

}  // namespace Inventory
