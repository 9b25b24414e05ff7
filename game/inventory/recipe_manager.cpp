/*
 * Keeps a short list of orders, one per station category, and passes each request to the order of
 * the category it names. Initialise or Load must fill the list first; until then lookups find
 * nothing and requests have no effect. Load rebuilds the list from the save, dropping or replacing
 * what it cannot read, then adds the categories still lacking. The second tick reaches every
 * order, whatever its state.
 */
#include "game/inventory/recipe_manager.h"

#include <algorithm>

#include "game/common/debug_log.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "platform/persistence/load_report.h"

namespace Inventory {

namespace {

using Definitions::StationCategory;

// Sets the order of a fresh list. A category left out here gets no order from FreshRecipes or from
// the fill-up at the end of Load.
constexpr StationCategory CATEGORIES[] = {StationCategory::Potion, StationCategory::Scroll, StationCategory::Amulet,
                                          StationCategory::Other};

}  // namespace

RecipeManager::RecipeMap RecipeManager::FreshRecipes() {
    RecipeMap recipes;
    for (auto category : CATEGORIES) recipes.emplace_back(category, std::make_shared<Recipe>());
    return recipes;
}

void RecipeManager::Initialise() { _activeRecipes = FreshRecipes(); }

std::string RecipeManager::Key(const char* name) const { return ::Architecture::Core::Helper::GetSaveKey(*this, name); }

void RecipeManager::Save(const Platform::SaveFileSettings& settings) {
    Platform::Json recipes = Platform::Json::array();
    for (const auto& [category, recipe] : _activeRecipes)
        recipes.push_back({{"Key", static_cast<int>(category)}, {"Value", *recipe}});
    Platform::SaveSerializer::SaveJson(Key("ActiveRecipes"), std::move(recipes), settings);
}

void RecipeManager::Load(const Platform::SaveFileSettings& settings) {
    auto stored = Platform::SaveSerializer::LoadJson(Key("ActiveRecipes"), settings);
    if (!stored || !stored->is_array()) {
        // Only a stored value of the wrong shape is reported; a save without this key just starts
        // with fresh orders.
        if (stored) Platform::LoadReport::NotAList(Key("ActiveRecipes"));
        _activeRecipes = FreshRecipes();
        return;
    }
    RecipeMap loaded;
    for (const auto& entry : *stored) {
        // The object test comes first because value() throws on anything else. A missing, text or
        // fractional key becomes -1, which the range test below rejects.
        const auto key = entry.is_object() ? entry.value("Key", Platform::Json()) : Platform::Json();
        const int value = key.is_number_integer() ? key.get<int>() : -1;
        if (value < 0 || value > static_cast<int>(StationCategory::Other)) {
            Platform::LoadReport::Dropped(Key("ActiveRecipes"),
                                          "an entry without a readable station kind: " + entry.dump());
            continue;
        }
        const auto category = static_cast<StationCategory>(value);
        // The first entry of a category wins, which keeps the list at one order each.
        if (std::any_of(loaded.begin(), loaded.end(), [&](const auto& e) { return e.first == category; })) {
            Platform::LoadReport::Dropped(Key("ActiveRecipes"), "a second recipe of one station kind");
            continue;
        }
        auto recipe = std::make_shared<Recipe>();
        try {
            from_json(entry.value("Value", Platform::Json::object()), *recipe);
        } catch (const std::exception& e) {
            ::Architecture::Extensions::DebugLog::LogWarning<RecipeManager>(std::string("Recipe could not be read: ") +
                                                                            e.what());
            Platform::LoadReport::Note();
            recipe = std::make_shared<Recipe>();
        }
        // Reached after a failed read too, with an empty order, so the category stays usable and a
        // later duplicate is still dropped.
        loaded.emplace_back(category, std::move(recipe));
    }
    // Every category keeps an order, also one the file lacks.
    for (auto category : CATEGORIES)
        if (std::none_of(loaded.begin(), loaded.end(), [&](const auto& e) { return e.first == category; }))
            loaded.emplace_back(category, std::make_shared<Recipe>());
    // Replaced in one step once complete. Recipe pointers handed out earlier stay valid but no
    // longer belong to the manager.
    _activeRecipes = std::move(loaded);
}

void RecipeManager::OnSecondTick() {
    // Ticks over a copy of the list, so a tick that leads to the list being replaced cannot break
    // the loop or free a recipe in use.
    const auto recipes = _activeRecipes;
    for (const auto& [category, recipe] : recipes) recipe->TickRecipe();
}

std::shared_ptr<Recipe> RecipeManager::GetRecipe(StationCategory category) const {
    for (const auto& [key, recipe] : _activeRecipes)
        if (key == category) return recipe;
    return nullptr;
}

void RecipeManager::BeginRecipe(StationCategory category) {
    if (auto recipe = GetRecipe(category)) recipe->Begin();
}

void RecipeManager::CancelRecipe(StationCategory category) {
    auto recipe = GetRecipe(category);
    if (!recipe) return;
    // The state changes first, so whatever ClearRequiredItems runs already sees the order as
    // Building.
    recipe->RecipeState = RecipeState::Building;
    recipe->ClearRequiredItems();
}

// Only InProgress counts: an order still collecting, or one already completed, gives false.
bool RecipeManager::HasActiveRecipe(StationCategory category) const {
    auto recipe = GetRecipe(category);
    return recipe && recipe->RecipeState == RecipeState::InProgress;
}

bool RecipeManager::HasCompletedRecipe() const {
    return std::any_of(_activeRecipes.begin(), _activeRecipes.end(),
                       [](const auto& e) { return e.second->RecipeState == RecipeState::Completed; });
}

// Gives the item to the first collecting order that accepts it, so one item never counts for two.
// List order decides: a save listing Scroll before Potion has Scroll tried first.
bool RecipeManager::TryAndFulfillRecipe(const std::shared_ptr<Definitions::ItemDefinition>& item) {
    for (const auto& [category, recipe] : _activeRecipes)
        if (recipe->RecipeState == RecipeState::CollectingResources && recipe->TryAddItem(item)) return true;
    return false;
}

// Does not set Completed itself. It makes the order due now, whatever its state was, and leaves
// the finishing to the tick.
void RecipeManager::CompleteRecipe(StationCategory category) {
    auto recipe = GetRecipe(category);
    if (!recipe) return;
    recipe->RecipeState = RecipeState::InProgress;
    recipe->CompletionTime = ::Architecture::Core::TimeManager::LocalTime();
}

}  // namespace Inventory
