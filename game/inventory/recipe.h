/*
 * Holds one crafting order mostly as public fields, so code outside the class can move it along
 * directly: RecipeManager sets RecipeState and CompletionTime itself and calls the methods for
 * other steps. RecipeState decides how the order is treated, for instance whether an offered item
 * is tried on it. The JSON functions at the end let the manager save and load orders.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/architecture/i_system.h"
#include "game/architecture/signals/signal.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/stat_multiplier.h"
#include "game/inventory/recipe_state.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/math.h"

namespace World {
class Boost;
class Workshop;
}  // namespace World

namespace Inventory {

// The crafting order of one station category: the ingredients put in, and what the crafted item
// will be worth, how long its boosts last and how long crafting takes.
class Recipe : public ::Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "Inventory.Recipe";

    using ItemCounts = std::vector<std::pair<std::shared_ptr<Definitions::ItemDefinition>, int>>;

    // A list of pairs, not a map, so the type itself does not stop one item from appearing twice.
    ItemCounts RequiredItems;
    ItemCounts CurrentItems;
    std::vector<std::shared_ptr<Statistics::StatAdjuster>> Bonuses;
    int SellPrice = 0;
    int DurationInMinutes = 1;
    // The member takes the name of its enum inside this class, so the enum is written with its
    // Inventory:: prefix.
    Inventory::RecipeState RecipeState = Inventory::RecipeState::Building;
    Platform::Color PotionColour = Platform::Color::White();
    float StationCraftTimeReduction = 0;
    float StationSellPriceIncrease = 0;
    ::Architecture::Signals::Signal<> OnUpdated;
    Platform::UtcTime CompletionTime{};

    ::Architecture::IArchitecture* GetArchitecture() const override;
    World::Workshop* Workshop() const;

    int CraftTimeInSeconds() const { return _craftTimeInSeconds; }

    void AddRequiredItem(const std::shared_ptr<Definitions::ItemDefinition>& item, int count);
    void ClearRequiredItems();
    void ResolveBonuses();
    void Begin();
    std::vector<std::shared_ptr<World::Boost>> GetBoosts(Platform::UtcTime now) const;
    std::vector<std::shared_ptr<Definitions::ItemDefinition>> GetAllItemInstances() const;
    bool TryAddItem(const std::shared_ptr<Definitions::ItemDefinition>& item);
    void TryValidate();
    void TickRecipe();
    Platform::Milliseconds GetTimeUntilCompletion() const;

    int RequiredCount(const Definitions::ItemDefinition* item) const;
    int CollectedCount(const Definitions::ItemDefinition* item) const;

private:
    int _craftTimeInSeconds = 0;
    // Mutable so that a const method may set it. The recipe does not own the workshop through this
    // plain pointer.
    mutable World::Workshop* _workshopManager = nullptr;
};

void to_json(Platform::Json& j, const Recipe& recipe);
// Fills a recipe the caller already made. RecipeManager::Load swaps in a new one if this throws,
// so a half-read order is not kept.
void from_json(const Platform::Json& j, Recipe& recipe);

}  // namespace Inventory
