/*
 * Checks crafting orders, of which the recipe manager keeps one per station category, from
 * composition through brewing to completion, cancelling and saving. Ingredients are registered as
 * definitions before Start(); adding units to an order then updates its price, duration, craft
 * time and bonuses. Time is driven by hand: a test advances the fixture's clock and calls
 * OnSecondTick(), which moves a running order to Completed. Cases that need a clean world call
 * TearDown() and SetUp() themselves inside the loop.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "game/definitions/stat_multiplier.h"
#include "game/support/floor_fixture.h"

namespace {

using Definitions::StationCategory;
using Inventory::RecipeState;
using Statistics::Statistic;

class RecipeTest : public TestSupport::FloorFixture {
protected:
    // The defaults are per unit and feed the expected numbers below: price 4, 10 minutes of
    // duration and 1 minute of crafting, so two units without bonuses come to 8, 20 and 120
    // seconds. A null adjuster is allowed and makes an ingredient that brings no bonus.
    std::shared_ptr<Definitions::ItemDefinition> Ingredient(std::int64_t id,
                                                            std::shared_ptr<Statistics::StatAdjuster> adjuster,
                                                            int sell = 4, int duration = 10, int craftMinutes = 1) {
        auto item = Add<Definitions::ItemDefinition>(id, "Ingredient" + std::to_string(id));
        item->StatAdjuster = std::move(adjuster);
        item->SellPriceBonus = sell;
        item->BaseDurationInMinutes = duration;
        item->CraftTimeCostInMinutes = craftMinutes;
        item->CanBeUsedInRecipe = true;
        return item;
    }
    static std::shared_ptr<Statistics::StatAdjuster> Modifier(Statistic s, float v) {
        return std::make_shared<Statistics::StatModifier>(s, v, 0);
    }
    static std::shared_ptr<Statistics::StatAdjuster> Multiplier(Statistic s, float v) {
        return std::make_shared<Statistics::StatMultiplier>(s, v, 0);
    }
    std::shared_ptr<Inventory::Recipe> Potion() { return Recipes().GetRecipe(StationCategory::Potion); }
};

TEST_F(RecipeTest, EveryCategoryHasItsOwnEmptyOrder) {
    // With no ingredients the craft time is the base time alone: 2 minutes, hence the 120 seconds
    // expected below, while price and duration stay 0.
    Architecture::Core::RemoteConfig::Globals.BasePotionCraftingTimeInMinutes = 2;
    Start();
    for (auto category :
         {StationCategory::Potion, StationCategory::Scroll, StationCategory::Amulet, StationCategory::Other}) {
        auto recipe = Recipes().GetRecipe(category);
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->RecipeState, RecipeState::Building);
        recipe->ResolveBonuses();
        EXPECT_EQ(recipe->SellPrice, 0);
        EXPECT_EQ(recipe->DurationInMinutes, 0);
        EXPECT_EQ(recipe->CraftTimeInSeconds(), 120);
    }
    // Compares pointers: two categories must not share one order object, or composing a potion
    // would also change the scroll.
    EXPECT_NE(Recipes().GetRecipe(StationCategory::Potion), Recipes().GetRecipe(StationCategory::Scroll));
}

TEST_F(RecipeTest, CompositionWorksOutPriceDurationTimeAndBonuses) {
    struct Case {
        const char* Name;
        float Reduction, Increase;
        int SellPrice, Duration, CraftSeconds;
        std::vector<std::pair<Statistic, float>> Bonuses;
    };
    // Price is 2 x 4 from the units plus 2 x 5 from the modifier, 18. The 25 percent reduction
    // takes 30 of the 120 seconds, leaving 90. The 50 percent increase applies to the full 18 and
    // gives 27; applied to the bare 8 it would give only 22.
    const Case cases[] = {
        {"two units of a sell-price modifier", 0, 0, 18, 20, 120, {{Statistic::CraftableSellPriceBoost, 10}}},
        {"a station reduction of 25 percent", 25, 0, 18, 20, 90, {{Statistic::CraftableSellPriceBoost, 10}}},
        {"a price increase of 50 percent includes the modifier",
         0,
         50,
         27,
         20,
         120,
         {{Statistic::CraftableSellPriceBoost, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The framework has already run SetUp() for the first row and will run TearDown() after
        // the last, so this order keeps the calls paired. It also lets id 700 be registered afresh
        // for each row.
        TearDown();
        SetUp();
        auto item = Ingredient(700, Modifier(Statistic::CraftableSellPriceBoost, 5));
        Start();
        auto recipe = Potion();
        // The station values are set before the item is added, because the totals are read
        // straight after AddRequiredItem() with no separate ResolveBonuses() call.
        recipe->StationCraftTimeReduction = c.Reduction;
        recipe->StationSellPriceIncrease = c.Increase;
        recipe->AddRequiredItem(item, 2);
        EXPECT_EQ(recipe->SellPrice, c.SellPrice);
        EXPECT_EQ(recipe->DurationInMinutes, c.Duration);
        EXPECT_EQ(recipe->CraftTimeInSeconds(), c.CraftSeconds);
        ASSERT_EQ(recipe->Bonuses.size(), c.Bonuses.size());
        for (std::size_t i = 0; i < c.Bonuses.size(); ++i) {
            EXPECT_EQ(recipe->Bonuses[i]->TargetStatistic, c.Bonuses[i].first);
            EXPECT_FLOAT_EQ(recipe->Bonuses[i]->Value, c.Bonuses[i].second);
        }
        // The completion time is already filled in while the order is still being composed. Exact
        // equality works because the clock stands still until a test advances it.
        EXPECT_EQ(recipe->CompletionTime, Platform::Clock::UtcNow() + std::chrono::seconds(c.CraftSeconds));
    }
}

TEST_F(RecipeTest, AStationReductionRoundsHalvesToEven) {
    struct Case {
        int Units;
        int CraftSeconds;
    };
    // 12.5 percent of 60 is 7.5, up to the even 8; of 180 it is 22.5, down to the even 22.
    const Case cases[] = {{1, 52}, {3, 158}};
    auto item = Ingredient(700, nullptr);
    Start();
    for (const auto& c : cases) {
        auto recipe = Potion();
        // The manager hands back the same order on the second pass, since nothing restarts in this
        // loop. Without clearing, the 3 units would join the earlier 1 and give 240 - 30 = 210
        // seconds instead of 158.
        recipe->ClearRequiredItems();
        recipe->StationCraftTimeReduction = 12.5f;
        recipe->AddRequiredItem(item, c.Units);
        EXPECT_EQ(recipe->CraftTimeInSeconds(), c.CraftSeconds) << c.Units << " units";
    }
}

TEST_F(RecipeTest, ModifiersOnOneStatisticMergeAndMultipliersScaleThemOnce) {
    struct Case {
        const char* Name;
        bool WithModifier;
        int MultiplierCount;
        std::vector<float> Values;
    };
    // Modifiers are summed first, 5 + 3 = 8, and the multiplier then makes it 16. Its count of 3
    // does not repeat the doubling, which would give 64. With no modifier there is nothing to
    // scale, so no bonus entry appears.
    const Case cases[] = {
        {"two items on one statistic give one summed bonus", true, 0, {8.0f}},
        {"a multiplier of 2 and count 3 doubles it once", true, 3, {16.0f}},
        {"a multiplier without a modifier changes nothing", false, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        auto first = Ingredient(700, Modifier(Statistic::AllSellPricesBoost, 5));
        auto second = Ingredient(701, Modifier(Statistic::AllSellPricesBoost, 3));
        auto multiplier = Ingredient(702, Multiplier(Statistic::AllSellPricesBoost, 2));
        Start();
        auto recipe = Potion();
        if (c.WithModifier) {
            recipe->AddRequiredItem(first, 1);
            recipe->AddRequiredItem(second, 1);
        }
        if (c.MultiplierCount) recipe->AddRequiredItem(multiplier, c.MultiplierCount);
        std::vector<float> values;
        for (const auto& bonus : recipe->Bonuses) values.push_back(bonus->Value);
        EXPECT_EQ(values, c.Values);
    }
}

TEST_F(RecipeTest, ADurationModifierAddsWholeMinutesPerUnit) {
    // The 2.9 is cut to 2 for each unit before multiplying: 3 x (10 + 2) = 36. Cutting only the
    // total, 8.7 to 8, would give 38 instead.
    auto item = Ingredient(700, Modifier(Statistic::CraftableDurationBoost, 2.9f), 0, 10, 0);
    Start();
    auto recipe = Potion();
    recipe->AddRequiredItem(item, 3);
    EXPECT_EQ(recipe->DurationInMinutes, 36);
    EXPECT_EQ(recipe->GetAllItemInstances().size(), 3u);
}

TEST_F(RecipeTest, BoostsCopyTheBonusesAndLastTheDuration) {
    auto item = Ingredient(700, Modifier(Statistic::AllSellPricesBoost, 5));
    Start();
    auto recipe = Potion();
    recipe->AddRequiredItem(item, 1);
    const auto now = Platform::Clock::UtcNow();
    auto boosts = recipe->GetBoosts(now);
    ASSERT_EQ(boosts.size(), 1u);
    // The boost runs from the time passed in for the order's whole duration, here one unit of 10
    // minutes.
    EXPECT_EQ(boosts[0]->ExpiryTime, now + std::chrono::minutes(10));
    EXPECT_EQ(boosts[0]->Source, World::BoostSource::Craftable);
    boosts[0]->StatBoost->Value = 99;
    EXPECT_FLOAT_EQ(recipe->Bonuses[0]->Value, 5.0f) << "a boost owns its own copy";
}

TEST_F(RecipeTest, CompletionComesWithTheSecondTickAfterItsTime) {
    Start();
    // Leaves the order in progress with its time set to the present moment, so it still needs a
    // later tick to finish.
    Recipes().CompleteRecipe(StationCategory::Scroll);
    auto recipe = Recipes().GetRecipe(StationCategory::Scroll);
    EXPECT_TRUE(Recipes().HasActiveRecipe(StationCategory::Scroll));
    Recipes().OnSecondTick();
    // The comparison with the clock is strict: a tick at exactly the completion time leaves the
    // order running.
    EXPECT_EQ(recipe->RecipeState, RecipeState::InProgress) << "its time is now, not yet past";
    _clock->Advance(std::chrono::seconds(1));
    Recipes().OnSecondTick();
    EXPECT_EQ(recipe->RecipeState, RecipeState::Completed);
    EXPECT_TRUE(Recipes().HasCompletedRecipe());
    EXPECT_FALSE(Recipes().HasActiveRecipe(StationCategory::Scroll));
}

TEST_F(RecipeTest, ABrewCompletesOnTheFirstTickPastItsCraftTime) {
    Architecture::Core::RemoteConfig::Globals.BasePotionCraftingTimeInMinutes = 1;
    // The ingredient adds no craft time of its own, so the brew takes just the base minute.
    auto item = Ingredient(700, nullptr, 4, 10, 0);
    Start();
    Potion()->AddRequiredItem(item, 1);
    Recipes().BeginRecipe(StationCategory::Potion);
    EXPECT_EQ(Potion()->RecipeState, RecipeState::InProgress);
    // After 60 steps the clock equals the completion time, which is not yet past it; the 61st step
    // below is the one that completes the brew.
    for (int second = 0; second < 60; ++second) {
        _clock->Advance(std::chrono::seconds(1));
        Recipes().OnSecondTick();
    }
    EXPECT_EQ(Potion()->RecipeState, RecipeState::InProgress);
    _clock->Advance(std::chrono::seconds(1));
    Recipes().OnSecondTick();
    EXPECT_EQ(Potion()->RecipeState, RecipeState::Completed);
    // Cancelling works on a completed order too: it returns to Building with its ingredients gone,
    // ready to be composed again.
    Recipes().CancelRecipe(StationCategory::Potion);
    EXPECT_EQ(Potion()->RecipeState, RecipeState::Building);
    EXPECT_TRUE(Potion()->RequiredItems.empty());
}

TEST_F(RecipeTest, CollectedItemsValidateTheOrderOnlyWhileCollecting) {
    auto item = Ingredient(700, nullptr);
    Start();
    auto recipe = Potion();
    recipe->AddRequiredItem(item, 2);
    EXPECT_FALSE(Recipes().TryAndFulfillRecipe(item)) << "an order being composed takes nothing";
    // The state is set directly to reach the collecting phase, since in the brewing test above
    // BeginRecipe() went straight to InProgress.
    recipe->RecipeState = RecipeState::CollectingResources;
    int updates = 0;
    auto subscription = recipe->OnUpdated.AddListener([&] { ++updates; });
    EXPECT_TRUE(Recipes().TryAndFulfillRecipe(item));
    EXPECT_EQ(recipe->RecipeState, RecipeState::CollectingResources);
    EXPECT_TRUE(Recipes().TryAndFulfillRecipe(item));
    EXPECT_EQ(recipe->RecipeState, RecipeState::InProgress);
    // Two accepted items give three updates, one more than the number of items, so a listener must
    // cope with more than one notification per item.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(Recipes().TryAndFulfillRecipe(item));
    EXPECT_FALSE(Recipes().TryAndFulfillRecipe(_item)) << "not an ingredient";
}

TEST_F(RecipeTest, OrdersSurviveASaveAndAMissingCategoryGetsAFreshOne) {
    auto item = Ingredient(700, Modifier(Statistic::CraftableSellPriceBoost, 5));
    Start();
    Potion()->AddRequiredItem(item, 2);
    Recipes().BeginRecipe(StationCategory::Potion);
    const auto completion = Potion()->CompletionTime;
    SaveAll();
    // Edits the saved list between saving and loading. Removing the entry at index 3 drops the
    // Other order, and the shortened list must be written back and stored before Restart() for
    // LoadAll() to see it.
    auto stored = Stored("Inventory.RecipeManager", "ActiveRecipes");
    ASSERT_TRUE(stored.has_value());
    stored->erase(stored->begin() + 3);
    Platform::SaveSerializer::SaveJson("Inventory.RecipeManager_ActiveRecipes", *stored, Settings());
    Platform::SaveSerializer::StoreCachedFile(Settings());
    Restart();
    LoadAll();
    auto loaded = Potion();
    EXPECT_EQ(loaded->RecipeState, RecipeState::InProgress);
    EXPECT_EQ(loaded->CompletionTime, completion);
    EXPECT_EQ(loaded->SellPrice, 18);
    ASSERT_EQ(loaded->RequiredItems.size(), 1u);
    EXPECT_EQ(loaded->RequiredItems[0].first, item);
    EXPECT_EQ(loaded->RequiredItems[0].second, 2);
    ASSERT_EQ(loaded->Bonuses.size(), 1u);
    EXPECT_FLOAT_EQ(loaded->Bonuses[0]->Value, 10.0f);
    // The craft time is lost on loading, but the completion time is kept, and that is what a
    // running order needs in order to finish.
    EXPECT_EQ(loaded->CraftTimeInSeconds(), 0) << "not saved";
    // The category erased from the save still gets an order, in Building, so callers can fetch it
    // without a null result.
    ASSERT_NE(Recipes().GetRecipe(StationCategory::Other), nullptr);
    EXPECT_EQ(Recipes().GetRecipe(StationCategory::Other)->RecipeState, RecipeState::Building);
}

}  // namespace
