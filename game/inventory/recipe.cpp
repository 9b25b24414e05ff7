/*
 * Runs a crafting order from its list of required items to finished boosts. ResolveBonuses derives
 * price, effect duration, crafting time and merged bonuses from that list; TryAddItem counts
 * deliveries until TryValidate starts the timer, and TickRecipe marks the order completed once the
 * time has passed. Begin starts it directly, without deliveries. Required and collected counts are
 * parallel lists matched by item pointer, and the JSON functions at the end store and restore the
 * order.
 */
#include "game/inventory/recipe.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/number_extensions.h"
#include "game/common/time_manager.h"
#include "game/definitions/saved_reference.h"
#include "game/definitions/stat_adjuster_json.h"
#include "game/world/boost.h"
#include "game/world/workshop.h"
#include "platform/persistence/record_fields.h"
#include "platform/persistence/utc_time_json.h"

namespace Inventory {

namespace {

using ::Architecture::Extensions::NumberExtensions;
using Statistics::Statistic;

// Takes a 64-bit value so that the callers' int arithmetic cannot overflow before the clamp:
// 2,000,000,000 x 2 gives 4,000,000,000 and comes back as 2,147,483,647.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// n x value, saturating.
int Times(int n, int value) { return Saturate(static_cast<std::int64_t>(n) * value); }
int Plus(int a, int b) { return Saturate(static_cast<std::int64_t>(a) + b); }

// Float to int toward zero, saturating.
int Truncate(float value) {
    // Only NaN differs from itself. It has to be caught first, because both range checks are false
    // for it and casting it to int is undefined.
    if (!(value == value)) return 0;
    // As a float this constant rounds up to 2147483648, so the test must be >=: that value no
    // longer fits an int, while the next smaller float does.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Matches by address, so two separate definition objects with equal contents count as different
// items.
Recipe::ItemCounts::iterator Locate(Recipe::ItemCounts& counts, const Definitions::ItemDefinition* item) {
    return std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first.get() == item; });
}
Recipe::ItemCounts::const_iterator Locate(const Recipe::ItemCounts& counts, const Definitions::ItemDefinition* item) {
    return std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first.get() == item; });
}

Platform::UtcTime Now() { return ::Architecture::Core::TimeManager::LocalTime(); }

}  // namespace

::Architecture::IArchitecture* Recipe::GetArchitecture() const { return ::Architecture::Engine::Interface(); }

World::Workshop* Recipe::Workshop() const {
    // Cached on first success; while the architecture or the system is absent, each call looks
    // again.
    if (!_workshopManager) {
        auto* architecture = GetArchitecture();
        _workshopManager = architecture ? architecture->GetSystem<World::Workshop>() : nullptr;
    }
    return _workshopManager;
}

int Recipe::RequiredCount(const Definitions::ItemDefinition* item) const {
    auto it = Locate(RequiredItems, item);
    return it == RequiredItems.end() ? 0 : it->second;
}

int Recipe::CollectedCount(const Definitions::ItemDefinition* item) const {
    auto it = Locate(CurrentItems, item);
    return it == CurrentItems.end() ? 0 : it->second;
}

// Adding an item again raises its count instead of making a second entry: 2 and then 3 gives one
// entry of 5. Everything derived is recomputed after each addition.
void Recipe::AddRequiredItem(const std::shared_ptr<Definitions::ItemDefinition>& item, int count) {
    if (!item) return;
    auto it = Locate(RequiredItems, item.get());
    if (it == RequiredItems.end()) RequiredItems.emplace_back(item, count);
    else it->second = Plus(it->second, count);
    // Gives the item a collected count of zero, and keeps the existing count if there already is
    // one.
    if (Locate(CurrentItems, item.get()) == CurrentItems.end()) CurrentItems.emplace_back(item, 0);
    ResolveBonuses();
}

void Recipe::ClearRequiredItems() {
    RequiredItems = {};
    CurrentItems = {};
    ResolveBonuses();
}

// Recomputes everything from RequiredItems, so repeated calls do not add up. The order matters:
// item sums first, then the station percentages on those sums, then the multipliers on the merged
// bonuses.
void Recipe::ResolveBonuses() {
    const auto& settings = ::Architecture::Core::RemoteConfig::Globals;
    SellPrice = 0;
    DurationInMinutes = 0;
    // Crafting time is counted in seconds, though its inputs are minutes. With a base of 2 minutes
    // and three items of 1 minute each, 120 + 3 x 60 gives 300.
    int craftTime = Times(settings.BasePotionCraftingTimeInMinutes, 60);
    Bonuses = {};

    for (const auto& [item, n] : RequiredItems) {
        SellPrice = Plus(SellPrice, Times(item->SellPriceBonus, n));
        DurationInMinutes = Plus(DurationInMinutes, Times(item->BaseDurationInMinutes, n));
        craftTime = Plus(craftTime, Times(n, Times(item->CraftTimeCostInMinutes, 60)));

        // Yields null for an item with no adjuster or another kind; such an item still counts for
        // price and time above.
        const auto* modifier = dynamic_cast<const Statistics::StatModifier*>(item->StatAdjuster.get());
        if (!modifier) continue;
        const float added = modifier->Value * static_cast<float>(n);
        // Keeps one bonus per statistic: values of 2.5 with count 3 and 4 with count 1 merge into
        // 11.5.
        auto existing = std::find_if(Bonuses.begin(), Bonuses.end(), [&](const auto& bonus) {
            return bonus->TargetStatistic == modifier->TargetStatistic;
        });
        if (existing != Bonuses.end()) {
            (*existing)->Value += added;
        } else {
            // A new object, because later items and multipliers change its Value and the item's
            // definition must keep its own.
            auto bonus = std::make_shared<Statistics::StatModifier>();
            bonus->TargetStatistic = modifier->TargetStatistic;
            bonus->Value = added;
            bonus->PerLevelScalar = 0;
            Bonuses.push_back(std::move(bonus));
        }
        // These two statistics also change the recipe's own figures, besides staying in Bonuses.
        // The value is truncated before it is multiplied: 1.5 with count 4 adds 6 to the bonus but
        // only 4 to the duration or price.
        if (modifier->TargetStatistic == Statistic::CraftableDurationBoost)
            DurationInMinutes = Plus(DurationInMinutes, Times(n, Truncate(modifier->Value)));
        else if (modifier->TargetStatistic == Statistic::CraftableSellPriceBoost)
            SellPrice = Plus(SellPrice, Times(n, Truncate(modifier->Value)));
    }

    // Takes a percentage of the summed time: 10 on 300 seconds removes 30 and leaves 270. Zero or
    // less changes nothing.
    if (StationCraftTimeReduction > 0)
        craftTime = Plus(craftTime, -NumberExtensions::ToRoundedInt(StationCraftTimeReduction / 100.0f *
                                                                    static_cast<float>(craftTime)));
    // Applied after the price boosts, so they are raised too: 25 on a price of 200 gives 250.
    if (StationSellPriceIncrease > 0)
        SellPrice = Plus(SellPrice, NumberExtensions::ToRoundedInt(StationSellPriceIncrease / 100.0f *
                                                                   static_cast<float>(SellPrice)));

    // A multiplier scales the matching modifier once per distinct item, whatever its count.
    for (const auto& [item, n] : RequiredItems) {
        // Needs a second pass, since a multiplier may be listed before the modifier it scales. A
        // modifier of 4 with count 3 gives 12, and a multiplier of 1.5 makes it 18 even with count
        // 2. With no matching bonus it does nothing, and SellPrice and DurationInMinutes are not
        // scaled.
        const auto* multiplier = dynamic_cast<const Statistics::StatMultiplier*>(item->StatAdjuster.get());
        if (!multiplier) continue;
        auto target = std::find_if(Bonuses.begin(), Bonuses.end(), [&](const auto& bonus) {
            return bonus->TargetStatistic == multiplier->TargetStatistic;
        });
        if (target != Bonuses.end()) (*target)->Value *= multiplier->Value;
    }

    // Kept so that TryValidate can start the full time when the last item arrives; the
    // CompletionTime set below counts from this call.
    _craftTimeInSeconds = craftTime;
    CompletionTime = Now() + std::chrono::seconds(craftTime);
}

// Resolving sets CompletionTime to the full crafting time from now, so another call starts the
// countdown again.
void Recipe::Begin() {
    ResolveBonuses();
    RecipeState = Inventory::RecipeState::InProgress;
}

// Makes one boost per merged bonus, all ending at the same moment: with a duration of 30, each
// expires 30 minutes after `now`. The recipe itself is unchanged.
std::vector<std::shared_ptr<World::Boost>> Recipe::GetBoosts(Platform::UtcTime now) const {
    std::vector<std::shared_ptr<World::Boost>> boosts;
    for (const auto& bonus : Bonuses) {
        auto boost = std::make_shared<World::Boost>(*bonus, now + std::chrono::minutes(DurationInMinutes),
                                                    World::BoostSource::Craftable);
        boost->Duration = std::chrono::minutes(DurationInMinutes);
        boosts.push_back(std::move(boost));
    }
    return boosts;
}

// Expands the counts into a flat list: two of one item and one of another give three entries.
// Repeated entries share the same definition object.
std::vector<std::shared_ptr<Definitions::ItemDefinition>> Recipe::GetAllItemInstances() const {
    std::vector<std::shared_ptr<Definitions::ItemDefinition>> items;
    for (const auto& [item, n] : RequiredItems)
        for (int i = 0; i < n; ++i) items.push_back(item);
    return items;
}

// Accepts one unit per call, and returns false for null, for an item the recipe does not need and
// for one already complete.
bool Recipe::TryAddItem(const std::shared_ptr<Definitions::ItemDefinition>& item) {
    if (!item) return false;
    auto required = Locate(RequiredItems, item.get());
    if (required == RequiredItems.end()) return false;
    auto collected = Locate(CurrentItems, item.get());
    // The entry can be absent after loading, because ReadCounts drops entries it cannot use;
    // counting then starts at zero.
    if (collected == CurrentItems.end()) collected = CurrentItems.emplace(CurrentItems.end(), item, 0);
    if (collected->second >= required->second) return false;
    ++collected->second;
    // Dispatched before the check below, so listeners see the new count while the state is still
    // unchanged. The last needed item causes a second dispatch from TryValidate.
    OnUpdated.Dispatch();
    TryValidate();
    return true;
}

void Recipe::TryValidate() {
    // Without this guard, a call on a running or completed order would start its timer again.
    if (RecipeState != Inventory::RecipeState::CollectingResources) return;
    for (const auto& [item, n] : RequiredItems)
        if (CollectedCount(item.get()) < n) return;
    RecipeState = Inventory::RecipeState::InProgress;
    // Replaces the time set by ResolveBonuses, so time spent collecting does not shorten the
    // crafting.
    CompletionTime =
        ::Architecture::Core::TimeManager::LastValidatedServerTime() + std::chrono::seconds(_craftTimeInSeconds);
    OnUpdated.Dispatch();
}

void Recipe::TickRecipe() {
    // The comparison is strict, so an order whose time equals the current one completes on a later
    // tick. No signal is sent.
    if (RecipeState == Inventory::RecipeState::InProgress && CompletionTime < Now())
        RecipeState = Inventory::RecipeState::Completed;
}

// Turns negative once the completion time has passed.
Platform::Milliseconds Recipe::GetTimeUntilCompletion() const {
    return std::chrono::duration_cast<Platform::Milliseconds>(CompletionTime - Now());
}

namespace {

Platform::Json CountsJson(const Recipe::ItemCounts& counts) {
    Platform::Json entries = Platform::Json::array();
    for (const auto& [item, n] : counts)
        entries.push_back({{"Key", Definitions::SavedReference::Write(item.get())}, {"Value", n}});
    return entries;
}

// Skips unusable entries one by one and keeps the rest; a value that is no array gives an empty
// list.
Recipe::ItemCounts ReadCounts(const Platform::Json& stored) {
    Recipe::ItemCounts counts;
    if (!stored.is_array()) return counts;
    for (const auto& entry : stored) {
        if (!entry.is_object()) {
            Platform::LoadReport::Warn("Saved field 'Recipe.Items' dropped an entry that is not a record");
            continue;
        }
        auto item = Definitions::SavedReference::Read<Definitions::ItemDefinition>(entry.value("Key", Platform::Json()),
                                                                                   "Recipe.Items");
        int value = 0;
        if (!item || !Platform::RecordFields::Read(entry, "Value", value, "Recipe.Items")) continue;
        // Keeps one entry per item, as Locate finds only the first: saved counts of 3 and then 5
        // for the same item load as 3.
        if (Locate(counts, item.get()) != counts.end()) continue;
        counts.emplace_back(item, std::max(0, value));
    }
    return counts;
}

}  // namespace

// Writes the derived figures as well, so loading need not call ResolveBonuses, which would move
// CompletionTime.
void to_json(Platform::Json& j, const Recipe& recipe) {
    Platform::Json bonuses = Platform::Json::array();
    for (const auto& bonus : recipe.Bonuses) bonuses.push_back(Statistics::StatAdjusterJson::Write(bonus));
    j = Platform::Json{
        {"RequiredItems", CountsJson(recipe.RequiredItems)},
        {"CurrentItems", CountsJson(recipe.CurrentItems)},
        {"Bonuses", std::move(bonuses)},
        {"SellPrice", recipe.SellPrice},
        {"DurationInMinutes", recipe.DurationInMinutes},
        {"RecipeState", static_cast<int>(recipe.RecipeState)},
        {"PotionColour", {recipe.PotionColour.r, recipe.PotionColour.g, recipe.PotionColour.b, recipe.PotionColour.a}},
        {"StationCraftTimeReduction", recipe.StationCraftTimeReduction},
        {"StationSellPriceIncrease", recipe.StationSellPriceIncrease},
        {"CompletionTime", Platform::Clock::ToIso8601(recipe.CompletionTime)}};
}

void from_json(const Platform::Json& j, Recipe& recipe) {
    recipe.RequiredItems = ReadCounts(j.value("RequiredItems", Platform::Json::array()));
    recipe.CurrentItems = ReadCounts(j.value("CurrentItems", Platform::Json::array()));
    recipe.Bonuses.clear();
    for (const auto& entry : j.value("Bonuses", Platform::Json::array())) {
        try {
            if (auto bonus = Statistics::StatAdjusterJson::Read(entry)) recipe.Bonuses.push_back(std::move(bonus));
        } catch (const std::invalid_argument&) {
            // A bonus the game no longer knows is dropped; the rest of the order stays.
        }
    }
    using Platform::RecordFields;
    recipe.SellPrice = RecordFields::Value(j, "SellPrice", 0, "Recipe");
    recipe.DurationInMinutes = RecordFields::Value(j, "DurationInMinutes", 1, "Recipe");
    const int state = RecordFields::Value(j, "RecipeState", 0, "Recipe");
    // The cast is made only inside the known range. Completed serves as the upper bound, so a
    // state numbered above it would load as Building.
    recipe.RecipeState = state >= 0 && state <= static_cast<int>(Inventory::RecipeState::Completed)
                             ? static_cast<Inventory::RecipeState>(state)
                             : Inventory::RecipeState::Building;
    const auto colour = j.value("PotionColour", Platform::Json::array());
    float channels[4] = {};
    std::string problem;
    // The colour is assigned only when all four channels convert; otherwise the recipe keeps the
    // one it had, never a partial mix.
    if (colour.is_array() && colour.size() == 4 && RecordFields::Convert(colour[0], channels[0], problem) &&
        RecordFields::Convert(colour[1], channels[1], problem) &&
        RecordFields::Convert(colour[2], channels[2], problem) &&
        RecordFields::Convert(colour[3], channels[3], problem))
        recipe.PotionColour = {channels[0], channels[1], channels[2], channels[3]};
    recipe.StationCraftTimeReduction = RecordFields::Value(j, "StationCraftTimeReduction", 0.0f, "Recipe");
    recipe.StationSellPriceIncrease = RecordFields::Value(j, "StationSellPriceIncrease", 0.0f, "Recipe");
    RecordFields::Read(j, "CompletionTime", recipe.CompletionTime, "Recipe");
}

}  // namespace Inventory
