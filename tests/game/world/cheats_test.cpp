/*
 * Runs the cheat commands as lines typed into the developer console and checks both the console's
 * answer and the effect on resources, creatures, workshop level, frame rate, recipes and saves.
 * Commands work only after the systems have started, the cheats are registered and the console is
 * open, which is the order StartWithCheats() follows. Save and load effects are checked after the
 * runtime has stepped some frames.
 */
#include "game/world/cheats.h"

#include <string>
#include <utility>
#include <vector>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/save_system.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/recipe.h"
#include "game/inventory/recipe_manager.h"
#include "game/support/floor_fixture.h"
#include "game/world/workshop.h"
#include "platform/core/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/dev_console.h"

namespace {

using Inventory::ResourceType;
using Statistics::Statistic;

class CheatsTest : public TestSupport::FloorFixture {
protected:
    // RegisterCheats() is called on a temporary, so the commands it registers have to keep working
    // after that object is gone.
    void StartWithCheats() {
        Start();
        World::Cheats().RegisterCheats();
        Console().Open();
    }
    static Platform::DevConsole& Console() { return Platform::DevConsole::Instance(); }
    Inventory::InventoryManager& Items() { return System<Inventory::InventoryManager>(); }
    Creatures::Xp& WorkshopXp() { return *System<World::Workshop>().Xp; }
};

// The comparison covers order as well as names and descriptions, so a new command needs its row at
// the position where it is registered.
TEST_F(CheatsTest, RegistersEveryCommandInOrderWithItsDescription) {
    StartWithCheats();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"AddTestCreature", "Creates a new random creature"},
        {"CompleteRecipes", "Completes all active recipes"},
        {"AddCreatureWithTrait", "Creates a new creature with a trait"},
        {"UnlockAllCosmetics", "Unlocks all cosmetics"},
        {"UnlockAllCreatures", "Unlocks All Creatures"},
        {"UnlockRandomCreature", "Unlocks a random Creatures"},
        {"SetWorkshopLevel", "Sets level"},
        {"AddGold", "Adds gold"},
        {"AddPremium", "Adds Premiums"},
        {"Save", "Force a save"},
        {"Load", "Force a load"},
        {"ForceGlobalBoost", "Force a global boost"},
        {"ForceFrameRate", "Force a framerate"},
    };
    std::vector<std::pair<std::string, std::string>> registered;
    for (const auto& name : Console().Names()) registered.emplace_back(name, Console().Find(name)->Description);
    EXPECT_EQ(registered, expected);
}

TEST_F(CheatsTest, CurrencyCommandsAddToTheirResource) {
    StartWithCheats();
    // Balances are compared with their starting values, so the test does not depend on what a new
    // game hands out.
    const int gold = Items().GetResource(ResourceType::Currency);
    const int premium = Items().GetResource(ResourceType::PremiumCurrency);
    EXPECT_EQ(Console().Run("AddGold 500"), "Ran AddGold 500.");
    EXPECT_EQ(Console().Run("AddPremium 30"), "Ran AddPremium 30.");
    struct Refused {
        const char* Line;
        const char* Answer;
    };
    // Text that is not an integer and numbers below 1 are refused with different answers. The
    // totals below then account for exactly 500 and 30, which shows that no refused line changed a
    // balance.
    for (const auto& c : {Refused{"AddGold lots", "AddGold needs an integer argument, not 'lots'."},
                          Refused{"AddGold -200", "AddGold takes 1 to 2147483647, not -200."},
                          Refused{"AddPremium 0", "AddPremium takes 1 to 2147483647, not 0."}})
        EXPECT_EQ(Console().Run(c.Line), c.Answer);
    EXPECT_EQ(Items().GetResource(ResourceType::Currency), gold + 500);
    EXPECT_EQ(Items().GetResource(ResourceType::PremiumCurrency), premium + 30);
}

TEST_F(CheatsTest, CreatureCommandsAddToTheRoster) {
    auto lucky = Trait(500, Statistic::EtherProductionDecrease, 1);
    Trait(501, Statistic::EtherPriceIncrease, 1);
    auto other = Add<Definitions::CreatureDefinition>(302, "Other");
    Start();
    World::Cheats().RegisterCheats();
    Console().Open();

    Console().Run("AddTestCreature");
    ASSERT_EQ(Roster().AllCreatures().size(), 1u);
    EXPECT_EQ(Roster().AllCreatures()[0]->Definition, _species);

    // The argument is the trait's name, which for id 500 is Trait500. The new creature must own
    // that trait and no other.
    Console().Run("AddCreatureWithTrait Trait500");
    ASSERT_EQ(Roster().AllCreatures().size(), 2u);
    EXPECT_EQ(Roster().AllCreatures()[1]->OwnedTraits, (std::vector{lucky}));

    // An unknown trait is reported twice, in the console answer and as a logged error, and adds no
    // creature.
    Platform::LogCapture log;
    EXPECT_EQ(Console().Run("AddCreatureWithTrait Missing"),
              "AddCreatureWithTrait Missing failed: no trait named Missing");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Trait with Missing doesn't exist!"));
    EXPECT_EQ(Roster().AllCreatures().size(), 2u);

    // One per species even when the roster already holds that species.
    Console().Run("UnlockAllCreatures");
    // Two creatures were there already and two species are registered, so the total is 4, with the
    // new ones following in definition order.
    ASSERT_EQ(Roster().AllCreatures().size(), 4u);
    EXPECT_EQ(Roster().AllCreatures()[2]->Definition, _species);
    EXPECT_EQ(Roster().AllCreatures()[3]->Definition, other);

    // The species is random, so only the count can be checked.
    Console().Run("UnlockRandomCreature");
    EXPECT_EQ(Roster().AllCreatures().size(), 5u);
}

// One command covers two kinds of item, equipment and decorations, which the inventory tracks
// through separate queries.
TEST_F(CheatsTest, UnlockAllCosmeticsGivesEveryCosmeticAndDecoration) {
    auto hat = Add<Definitions::EquipmentDefinition>(700, "Hat");
    auto rug = Add<Definitions::DecorationDefinition>(710, "Rug");
    StartWithCheats();
    Console().Run("UnlockAllCosmetics");
    EXPECT_TRUE(Items().HasUnlockedEquipment(hat.get()));
    EXPECT_TRUE(Items().HasDecoration(rug.get()));
}

// Accepted levels run from 1 to one below the maximum; the maximum itself, 0 and negative levels
// are refused.
TEST_F(CheatsTest, SetWorkshopLevelSetsTheRequirementWithinRange) {
    StartWithCheats();
    const int maxLevel = Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopMaxLevel;
    struct Case {
        std::string Argument;
        bool Applies;
        int Level;
    };
    const std::vector<Case> cases = {
        {"5", true, 5},
        {"2", true, 2},  // lowers the total
        {"2", true, 2},  // same level: back to its start
        {"1", true, 1},
        {std::to_string(maxLevel - 1), true, maxLevel - 1},
        {std::to_string(maxLevel), false, 0},
        {"0", false, 0},
        {"-3", false, 0},
    };
    for (const auto& c : cases) {
        // Each case starts again 7 points past the requirement for level 3, so 5 is a rise and 2 a
        // fall whatever the previous case left behind.
        WorkshopXp().TotalXp = WorkshopXp().GetXpRequirementForLevel(3) + 7;
        const int before = WorkshopXp().TotalXp;
        std::vector<int> changed;
        int levelUps = 0;
        WorkshopXp().XpChanged = [&](int total) { changed.push_back(total); };
        WorkshopXp().LevelChanged = [&](int) { ++levelUps; };
        Console().Run("SetWorkshopLevel " + c.Argument);
        if (c.Applies) {
            // The start of the level: the first total at or past the requirement that shows it.
            const int total = WorkshopXp().TotalXp;
            EXPECT_GE(total, WorkshopXp().GetXpRequirementForLevel(c.Level)) << c.Argument;
            EXPECT_EQ(WorkshopXp().LevelWithXp(total), c.Level) << c.Argument;
            EXPECT_LT(WorkshopXp().LevelWithXp(total - 1), c.Level) << c.Argument;
            // An accepted command reports the new total exactly once through XpChanged.
            EXPECT_EQ(changed, std::vector<int>{total}) << c.Argument;
        } else {
            // A refused level must leave the total untouched and send no notification.
            EXPECT_EQ(WorkshopXp().TotalXp, before) << c.Argument;
            EXPECT_TRUE(changed.empty()) << c.Argument;
        }
        // LevelChanged stays silent even when the level rises, so setting a level by cheat does
        // not count as levelling up.
        EXPECT_EQ(levelUps, 0) << c.Argument;
    }
}

TEST_F(CheatsTest, ForceFrameRateAcceptsOneTo240) {
    StartWithCheats();
    struct Case {
        const char* Argument;
        int Expected;
    };
    // The order matters: once 240 is set, each later argument is refused and leaves it in place.
    // The 0 and -60 rows show that bad values are ignored and not clamped, since clamping would
    // give 1.
    const Case cases[] = {{"30", 30}, {"1", 1}, {"240", 240}, {"241", 240}, {"0", 240}, {"-60", 240}, {"x", 240}};
    for (const auto& c : cases) {
        Console().Run(std::string("ForceFrameRate ") + c.Argument);
        EXPECT_EQ(Platform::Runtime::Current().TargetFrameRate, c.Expected) << c.Argument;
    }
}

TEST_F(CheatsTest, SaveThenLoadBringsBackTheSavedState) {
    StartWithCheats();
    Console().Run("AddGold 100");
    const int saved = Items().GetResource(ResourceType::Currency);
    Console().Run("Save");
    // A frame passes before more gold is added, so the save holds the balance in saved and not the
    // later one.
    Platform::Runtime::Current().StepFrame(0.016f);
    Console().Run("AddGold 900");
    Platform::LogCapture log;
    Console().Run("Load");
    // Loading is given several frames to finish. The 900 gold added after the save must then be
    // gone, and with no MainScene registered the state is still restored and the absence logged.
    for (int i = 0; i < 5; ++i) Platform::Runtime::Current().StepFrame(0.016f);
    EXPECT_EQ(Items().GetResource(ResourceType::Currency), saved);
    EXPECT_TRUE(log.Contains("no MainScene to reload"));
}

TEST_F(CheatsTest, LoadReloadsTheMainSceneWhenThereIsOne) {
    StartWithCheats();
    int builds = 0;
    // The scene is registered but not loaded here, so the one build counted below comes from the
    // Load command, which must reload it only once.
    Platform::Runtime::Current().Scenes().Register("MainScene", [&](Platform::Scene&) { ++builds; });
    Console().Run("Save");
    Platform::Runtime::Current().StepFrame(0.016f);
    Console().Run("Load");
    for (int i = 0; i < 5; ++i) Platform::Runtime::Current().StepFrame(0.016f);
    EXPECT_EQ(builds, 1);
}

TEST_F(CheatsTest, ForceGlobalBoostWithoutControllerReportsAFailure) {
    StartWithCheats();
    Platform::LogCapture log;
    EXPECT_EQ(Console().Run("ForceGlobalBoost"), "ForceGlobalBoost failed: no global boost controller is loaded");
    EXPECT_TRUE(log.Contains("No global boost controller is loaded"));
}

// The commands are registered but Open() is not called. The console answers that it is closed and
// the gold stays as it was, so registration alone gives no access.
TEST_F(CheatsTest, WithoutTheDeveloperFlagTheConsoleRunsNoCheat) {
    Start();
    World::Cheats().RegisterCheats();
    const int gold = Items().GetResource(ResourceType::Currency);
    EXPECT_EQ(Console().Run("AddGold 500"), "The developer console is closed.");
    EXPECT_EQ(Items().GetResource(ResourceType::Currency), gold);
}

}  // namespace

namespace {

// The command does not complete recipes on the spot. The three affected ones are left in progress
// and become due at the next second tick, while the Other recipe stays in Building.
TEST_F(CheatsTest, CompleteRecipesFinishesPotionAmuletAndScrollOnly) {
    StartWithCheats();
    using Definitions::StationCategory;
    Console().Run("CompleteRecipes");
    struct Case {
        StationCategory Category;
        Inventory::RecipeState State;
    };
    const Case cases[] = {{StationCategory::Potion, Inventory::RecipeState::InProgress},
                          {StationCategory::Amulet, Inventory::RecipeState::InProgress},
                          {StationCategory::Scroll, Inventory::RecipeState::InProgress},
                          {StationCategory::Other, Inventory::RecipeState::Building}};
    for (const auto& c : cases)
        EXPECT_EQ(Recipes().GetRecipe(c.Category)->RecipeState, c.State) << static_cast<int>(c.Category);
    // The clock has to move before the tick, because the tick is what turns a recipe whose time
    // has run out into a completed one.
    _clock->Advance(std::chrono::seconds(1));
    Recipes().OnSecondTick();
    EXPECT_TRUE(Recipes().HasCompletedRecipe());
}

}  // namespace
