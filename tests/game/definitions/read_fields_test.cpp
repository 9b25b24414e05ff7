/*
 * Checks how definition records of each kind are filled from JSON: which values stay when fields
 * are absent, how present fields are converted, and what error a bad field gives. A record is
 * created by its kind name through the factory and then reads its fields, with a resolver turning
 * ids into other records. The kinds must be registered before the first creation, and a referenced
 * record must be in the resolver before the fields that name it are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/definitions/creature_definition.h"
#include "game/definitions/daily_challenge_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/definition_factory.h"
#include "game/definitions/definition_kinds.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/global_boost_definition.h"
#include "game/definitions/permanent_challenge_definition.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "game/definitions/workshop_definition.h"
#include "game/inventory/equipment_reward.h"
#include "game/inventory/resource_reward.h"
#include "tests/game/definitions/record_fixture.h"

using namespace Definitions;
using Statistics::Statistic;

namespace {

class ReadFieldsTest : public RecordTests::RecordTest {
protected:
    // The base set-up runs first, then the kinds are registered, because DefinitionFactory::Create
    // is given nothing but a kind name.
    void SetUp() override {
        RecordTest::SetUp();
        RegisterDefinitionKinds();
    }

    // Creates a record by kind name, casts it to T and fills it from JSON text. The cast gives
    // null when the factory made nothing or made another type, and that null is returned after a
    // recorded failure. T may be a base class, as in the defaults test, which reads every kind as
    // CoreDefinition.
    template <class T>
    std::shared_ptr<T> Read(const std::string& kind, const std::string& fields) {
        auto record = std::dynamic_pointer_cast<T>(DefinitionFactory::Create(kind));
        EXPECT_TRUE(record) << kind;
        // Skipped for a null record, so an unknown kind shows up as a failed expectation and not
        // as a crash here.
        if (record) record->ReadFields(Platform::Json::parse(fields), Resolver);
        return record;
    }

    // Tests add records here under fixed ids, and the JSON then refers to them by those numbers.
    // Since gtest builds a new fixture for each test, ids from one test are not seen in another.
    RecordTests::MapResolver Resolver;
};

// These defaults are the base of every kind. RollWeight starts at 1 and not 0, so a record that
// leaves the field out keeps a weight.
void ExpectCoreDefaults(const CoreDefinition& d) {
    EXPECT_TRUE(d.IsEnabled);
    EXPECT_EQ(d.FlavourText, "NO DESCRIPTION FOUND!");
    EXPECT_EQ(d.RollWeight, 1);
}

// Shared by ItemDefinition and EquipmentDefinition, because equipment is an item too and must not
// change the inherited defaults.
void ExpectItemDefaults(const ItemDefinition& d) {
    EXPECT_EQ(d.Type, ItemResourceType::None);
    EXPECT_TRUE(d.GameStatsTriggeredWhenSold.empty());
    EXPECT_FALSE(d.CanBeUsedInRecipe);
    EXPECT_FALSE(d.StatAdjuster);
    EXPECT_EQ(d.CraftTimeCostInMinutes, 1);
    EXPECT_EQ(d.SellPriceBonus, 4);
    EXPECT_EQ(d.BaseDurationInMinutes, 10);
    EXPECT_EQ(d.PotionUIColour, Platform::Color::White());
}

// Shared by plain structures, stations and decorations. The two unlock costs differ: gold starts
// at 0, seeds at 1.
void ExpectStructureDefaults(const StructureDefinition& d) {
    EXPECT_EQ(d.Category, StructureCategory::Structure);
    EXPECT_EQ(d.GoldUnlockCost, 0);
    EXPECT_EQ(d.SeedUnlockCost, 1);
}

// Shared by the general, daily and permanent challenges. With no Reward field the pointer stays
// null.
void ExpectChallengeDefaults(const ChallengeDefinition& d) {
    EXPECT_EQ(d.Target, 0);
    EXPECT_TRUE(d.LinkedStat.empty());
    EXPECT_FALSE(d.Reward);
}

}  // namespace

// Reads each registered kind twice, once from an empty object and once with null values, and
// expects the same defaults both times. A changed default in a definition class therefore has to
// be changed here as well, since content that omits the field relies on it.
TEST_F(ReadFieldsTest, AbsentFieldsKeepEveryKindsDefaults) {
    struct Case {
        std::string Kind;
        // Takes the base type so that one table can hold every kind. Each check casts the
        // reference back with dynamic_cast, which throws std::bad_cast if the factory made a
        // record of the wrong class.
        std::function<void(const CoreDefinition&)> Check;
    };
    const std::vector<Case> cases = {
        {"ItemDefinition", [](const CoreDefinition& d) { ExpectItemDefaults(dynamic_cast<const ItemDefinition&>(d)); }},
        {"EquipmentDefinition",
         [](const CoreDefinition& d) {
             const auto& e = dynamic_cast<const EquipmentDefinition&>(d);
             ExpectItemDefaults(e);
             EXPECT_EQ(e.EquipSlot, EquipSlotType::Top);
             EXPECT_FALSE(e.CanAppearInWorkshopRewards);
             EXPECT_FALSE(e.UnlockedByDefault);
             EXPECT_TRUE(e.CanBePurchased);
             EXPECT_FALSE(e.IsPremium);
             EXPECT_EQ(e.Cost, 1000);
             // SaleCost has the same default as Cost, so a record that gives neither has no
             // reduced price.
             EXPECT_EQ(e.SaleCost, 1000);
             EXPECT_TRUE(e.CanAppearInTreasureChest);
             EXPECT_EQ(e.MaximumAllowedToOwn, 100);
             EXPECT_FALSE(e.Bonus);
         }},
        {"StructureDefinition",
         [](const CoreDefinition& d) { ExpectStructureDefaults(dynamic_cast<const StructureDefinition&>(d)); }},
        {"StationDefinition",
         [](const CoreDefinition& d) {
             const auto& s = dynamic_cast<const StationDefinition&>(d);
             ExpectStructureDefaults(s);
             EXPECT_EQ(s.StationCategory, StationCategory::Potion);
             EXPECT_FALSE(s.IsResponsibleForRecipeCrafting);
             EXPECT_TRUE(s.CanAssignCreature);
             EXPECT_EQ(s.UIOrder, 0);
             EXPECT_TRUE(s.BuildingUnlocksCreature);
             EXPECT_FALSE(s.UnlockSpecificCreature);
             EXPECT_FALSE(s.TraitDefinition);
             EXPECT_EQ(s.HandlesWorldStatistic, Statistic::None);
             EXPECT_TRUE(s.CanBeUpgraded);
             EXPECT_FALSE(s.GeneratesXp);
             EXPECT_FLOAT_EQ(s.XpBaseCraftTime, 60.0f);
             EXPECT_EQ(s.XpPerInterval, 1);
             EXPECT_EQ(s.RequiredWorkshopLevel, 1);
             EXPECT_EQ(s.MaxLevel, 100);
             EXPECT_EQ(s.BaseUpgradeCost, 10);
             EXPECT_FALSE(s.ItemProduct);
             EXPECT_FLOAT_EQ(s.ItemProductBaseCraftTime, 60.0f);
             EXPECT_EQ(s.BaseSellPrice, 10);
             EXPECT_EQ(s.AnimationIndex, 0);
             // CheckLevel has the same default as MaxLevel above, but the two are separate fields;
             // the station test below sets them to 20 and 40.
             EXPECT_EQ(s.CheckLevel, 100);
         }},
        {"DecorationDefinition",
         [](const CoreDefinition& d) {
             const auto& r = dynamic_cast<const DecorationDefinition&>(d);
             ExpectStructureDefaults(r);
             EXPECT_EQ(r.Layer, DecorationLayer::Rug);
             EXPECT_TRUE(r.CanBePurchased);
             EXPECT_FALSE(r.UnlockedByDefault);
             EXPECT_FALSE(r.IsPremium);
             EXPECT_EQ(r.Cost, 1000);
             EXPECT_EQ(r.SaleCost, 1000);
         }},
        {"CreatureDefinition",
         [](const CoreDefinition& d) {
             const auto& c = dynamic_cast<const CreatureDefinition&>(d);
             EXPECT_EQ(c.Race, CreatureRace::Plants);
             EXPECT_TRUE(c.CanDropRandomly);
             EXPECT_FALSE(c.CanAppearInWorkshopRewards);
             EXPECT_FALSE(c.CanAppearInChallenges);
             EXPECT_TRUE(c.CanBeGrown);
         }},
        {"TraitDefinition",
         [](const CoreDefinition& d) {
             const auto& t = dynamic_cast<const TraitDefinition&>(d);
             EXPECT_EQ(t.TargetStatistics, Statistic::None);
             EXPECT_FLOAT_EQ(t.Amount, 0.0f);
         }},
        {"GlobalBoostDefinition",
         [](const CoreDefinition& d) {
             const auto& g = dynamic_cast<const GlobalBoostDefinition&>(d);
             EXPECT_FALSE(g.StatAdjuster);
             EXPECT_EQ(g.DurationInSeconds, 0);
             EXPECT_FALSE(g.RequiresStation);
         }},
        {"ChallengeDefinition",
         [](const CoreDefinition& d) { ExpectChallengeDefaults(dynamic_cast<const ChallengeDefinition&>(d)); }},
        {"DailyChallengeDefinition",
         [](const CoreDefinition& d) {
             const auto& c = dynamic_cast<const DailyChallengeDefinition&>(d);
             ExpectChallengeDefaults(c);
             EXPECT_FALSE(c.RequiresDefinition);
         }},
        {"PermanentChallengeDefinition",
         [](const CoreDefinition& d) {
             const auto& c = dynamic_cast<const PermanentChallengeDefinition&>(d);
             ExpectChallengeDefaults(c);
             EXPECT_TRUE(c.AchievementID.empty());
         }},
        {"WorkshopDefinition",
         [](const CoreDefinition& d) {
             const auto& w = dynamic_cast<const WorkshopDefinition&>(d);
             EXPECT_TRUE(w.StartingRewards.Empty());
             EXPECT_TRUE(w.AvailableRewards.empty());
             EXPECT_EQ(w.BaseGoldAmount, 25);
             // The three factors are floats, so they are compared with a tolerance of a few
             // rounding steps instead of exactly.
             EXPECT_FLOAT_EQ(w.SmallGoldMod, 1.08f);
             EXPECT_FLOAT_EQ(w.LargeGoldMod, 1.12f);
             EXPECT_EQ(w.XpPerCollection, 10);
             EXPECT_FLOAT_EQ(w.xpMod, 0.0575f);
             EXPECT_EQ(w.CurrentLevel, 0);
             EXPECT_TRUE(w.NewGameDailyChallenges.empty());
         }},
    };
    // Ties the table to the registry: a newly registered kind without a row here fails at once.
    // ASSERT stops the test before it goes on with an incomplete table.
    ASSERT_EQ(DefinitionKindNames().size(), cases.size());
    for (const auto& c : cases) {
        auto record = Read<CoreDefinition>(c.Kind, "{}");
        ASSERT_TRUE(record) << c.Kind;
        ExpectCoreDefaults(*record);
        c.Check(*record);
        // An explicit null counts as an absent field. RollWeight therefore stays 1 here, and
        // DisplayName null raises no error although it is not a string.
        auto fromNulls = Read<CoreDefinition>(c.Kind, R"({"DisplayName": null, "RollWeight": null})");
        ASSERT_TRUE(fromNulls);
        ExpectCoreDefaults(*fromNulls);
        c.Check(*fromNulls);
    }
}

// Gives nearly every station field a value other than its default, so that a field which is
// skipped or read under a wrong name shows up. References are given as ids and must come back as
// the very records added to the resolver.
TEST_F(ReadFieldsTest, StationReadsItsFieldsByNameAndResolvesReferences) {
    // Ids 11, 21 and 31 are the numbers used below by ItemProduct, UnlockSpecificCreature and
    // TraitDefinition.
    auto water = Resolver.Add<ItemDefinition>(11, "Water");
    auto lily = Resolver.Add<CreatureDefinition>(21, "LilyPlant");
    auto trait = Resolver.Add<TraitDefinition>(31, "GreenThumb");
    const auto station = Read<StationDefinition>("StationDefinition", R"({
        "DisplayName": "Cauldron", "DisplaySprite": "Cauldron_Icon", "RollWeight": 3,
        "Category": "Structure", "WorldObject": "Station_Cauldron", "GoldUnlockCost": 50, "SeedUnlockCost": 0,
        "StationCategory": "Other", "IsResponsibleForRecipeCrafting": true,
        "LinkedProductionStatistic": ["AllProductionDecrease", 6], "LinkedSellPriceStatistic": ["EtherPriceIncrease"],
        "CanAssignCreature": false, "UIOrder": 4, "CanvasUIPrefab": "StationMenu",
        "BuildingUnlocksCreature": false, "UnlockSpecificCreature": 21, "TraitDefinition": 31,
        "HandlesWorldStatistic": "SeedGrowSpeed", "CanBeUpgraded": false, "GeneratesXp": true,
        "XpBaseCraftTime": 30.5, "XpPerInterval": 2, "RequiredWorkshopLevel": 3, "MaxLevel": 40,
        "BaseUpgradeCost": 15, "ItemProduct": 11, "ItemProductBaseCraftTime": 5, "BaseSellPrice": 7,
        "AnimationIndex": 2, "CheckLevel": 20})");
    ASSERT_TRUE(station);
    EXPECT_EQ(station->DisplayName, "Cauldron");
    ASSERT_TRUE(station->DisplaySprite);
    // The sprite carries the name from the JSON, so the check does not depend on what its picture
    // looks like.
    EXPECT_EQ(station->DisplaySprite->Name, "Cauldron_Icon");
    EXPECT_EQ(station->RollWeight, 3);
    EXPECT_EQ(station->WorldObject, "Station_Cauldron");
    EXPECT_EQ(station->GoldUnlockCost, 50);
    // A stated 0 must replace the default of 1; zero is a value and does not count as absent.
    EXPECT_EQ(station->SeedUnlockCost, 0);
    EXPECT_EQ(station->StationCategory, StationCategory::Other);
    EXPECT_TRUE(station->IsResponsibleForRecipeCrafting);
    // Enum values may be given by name or by number, even mixed in one list: the 6 in the JSON
    // becomes EtherProductionDecrease.
    EXPECT_EQ(station->LinkedProductionStatistic,
              (std::vector<Statistic>{Statistic::AllProductionDecrease, Statistic::EtherProductionDecrease}));
    EXPECT_EQ(station->LinkedSellPriceStatistic, std::vector<Statistic>{Statistic::EtherPriceIncrease});
    EXPECT_FALSE(station->CanAssignCreature);
    EXPECT_EQ(station->UIOrder, 4);
    EXPECT_EQ(station->CanvasUIPrefab, "StationMenu");
    EXPECT_FALSE(station->BuildingUnlocksCreature);
    // Compares pointers, so a copy of the creature with equal fields would not pass.
    EXPECT_EQ(station->UnlockSpecificCreature, lily);
    EXPECT_EQ(station->TraitDefinition, trait);
    EXPECT_EQ(station->HandlesWorldStatistic, Statistic::SeedGrowSpeed);
    EXPECT_FALSE(station->CanBeUpgraded);
    EXPECT_TRUE(station->GeneratesXp);
    EXPECT_FLOAT_EQ(station->XpBaseCraftTime, 30.5f);
    EXPECT_EQ(station->XpPerInterval, 2);
    EXPECT_EQ(station->RequiredWorkshopLevel, 3);
    EXPECT_EQ(station->MaxLevel, 40);
    EXPECT_EQ(station->BaseUpgradeCost, 15);
    EXPECT_EQ(station->ItemProduct, water);
    // The JSON holds the whole number 5, which a float field accepts. The reverse is stricter, as
    // a whole-number field refuses text.
    EXPECT_FLOAT_EQ(station->ItemProductBaseCraftTime, 5.0f);
    EXPECT_EQ(station->BaseSellPrice, 7);
    EXPECT_EQ(station->AnimationIndex, 2);
    EXPECT_EQ(station->CheckLevel, 20);
}

// Covers the remaining kinds of field value: lists of enums, nested objects chosen by a Kind
// entry, colours, sprite lists and rewards by level. The records are read one after another with
// the same resolver.
TEST_F(ReadFieldsTest, ItemCosmeticBoostChallengeAndWorkshopFields) {
    // Used twice below, as the station required by both the boost and the daily challenge through
    // id 41.
    auto cauldron = Resolver.Add<StationDefinition>(41, "CauldronStation");
    auto hat = Resolver.Add<EquipmentDefinition>(51, "TopKittenHat");
    const auto item = Read<ItemDefinition>("ItemDefinition", R"({
        "Type": "Dust", "GameStatsTriggeredWhenSold": ["SoldBasicDust", 24], "CanBeUsedInRecipe": true,
        "StatAdjuster": {"Kind": "StatMultiplier", "TargetStatistic": "EtherPriceIncrease", "Value": 1.5, "PerLevelScalar": 1},
        "CraftTimeCostInMinutes": 2, "SellPriceBonus": 6, "BaseDurationInMinutes": 12,
        "PotionUIColour": [0.5, 0.25, 1, 0.75], "TalismanImages": ["T0", "T1"], "SellSound": "coins",
        "CraftingDisplayName": "Dusty"})");
    EXPECT_EQ(item->Type, ItemResourceType::Dust);
    // The number 24 stands for SoldAnyDust, so this list also mixes a name with a number and keeps
    // the order given.
    EXPECT_EQ(item->GameStatsTriggeredWhenSold,
              (std::vector<World::TrackedGameStat>{World::TrackedGameStat::SoldBasicDust,
                                                   World::TrackedGameStat::SoldAnyDust}));
    EXPECT_TRUE(item->CanBeUsedInRecipe);
    ASSERT_TRUE(item->StatAdjuster);
    // The Kind entry inside the nested object decides which class is built. The boost further down
    // uses the same field with StatModifier.
    EXPECT_EQ(item->StatAdjuster->Kind(), "StatMultiplier");
    EXPECT_EQ(item->CraftTimeCostInMinutes, 2);
    EXPECT_EQ(item->SellPriceBonus, 6);
    EXPECT_EQ(item->BaseDurationInMinutes, 12);
    // The four numbers go into the colour in the order of the list, with no scaling to another
    // range.
    EXPECT_EQ(item->PotionUIColour, (Platform::Color{0.5f, 0.25f, 1.0f, 0.75f}));
    ASSERT_EQ(item->TalismanImages.size(), 2u);
    EXPECT_EQ(item->TalismanImages[1]->Name, "T1");
    EXPECT_EQ(item->SellSound, "coins");
    EXPECT_EQ(item->CraftingDisplayName, "Dusty");

    const auto boost = Read<GlobalBoostDefinition>("GlobalBoostDefinition", R"({
        "StatAdjuster": {"Kind": "StatModifier", "TargetStatistic": 46, "Value": 10},
        "DurationInSeconds": 300, "RequiresStation": 41})");
    // The target statistic is given as 46, and the text shows which one was read. The value 10
    // appears as "+10%".
    EXPECT_EQ(boost->StatAdjuster->GetDisplayString(), "+10% Production of all items");
    EXPECT_EQ(boost->DurationInSeconds, 300);
    EXPECT_EQ(boost->RequiresStation, cauldron);

    const auto daily = Read<DailyChallengeDefinition>("DailyChallengeDefinition", R"({
        "DisplayName": "Sell {0} Ether", "Target": 20, "LinkedStat": ["SoldEther"],
        "Reward": {"Kind": "EquipmentReward", "Amount": 1, "Target": 51}, "RequiresDefinition": 41})");
    // The display text is made from two fields, Target filling the {0} in DisplayName, so this
    // checks that both were read.
    EXPECT_EQ(daily->GetDisplayString(), "Sell 20 Ether");
    EXPECT_EQ(daily->LinkedStat, std::vector<World::TrackedGameStat>{World::TrackedGameStat::SoldEther});
    // The reward is stored as a general type, so it is cast to EquipmentReward to reach the item.
    // Its Target of 51 must have been resolved to the hat added above.
    EXPECT_EQ(std::dynamic_pointer_cast<Inventory::EquipmentReward>(daily->Reward)->Equipment(), hat);
    EXPECT_EQ(daily->RequiresDefinition, cauldron);

    const auto permanent = Read<PermanentChallengeDefinition>("PermanentChallengeDefinition",
                                                              R"({"AchievementID": "ach_first_potion", "Target": 1})");
    EXPECT_EQ(permanent->AchievementID, "ach_first_potion");

    // Added just before the workshop is read, because its NewGameDailyChallenges list names id 61.
    auto first = Resolver.Add<DailyChallengeDefinition>(61, "SellEther");
    const auto workshop = Read<WorkshopDefinition>("WorkshopDefinition", R"({
        "StartingRewards": [
            {"Level": 2, "Rewards": [{"Kind": "ResourceReward", "Amount": 100, "RewardType": "Currency"}]},
            {"Level": 1, "Rewards": []}],
        "AvailableRewards": [["SmallGold", "LargeGold"], [6, 7]],
        "BaseGoldAmount": 30, "SmallGoldMod": 1.1, "LargeGoldMod": 1.2, "XpPerCollection": 12, "xpMod": 0.06,
        "CurrentLevel": 4, "NewGameDailyChallenges": [61]})");
    ASSERT_EQ(workshop->StartingRewards.Size(), 2u);
    // Level 2 stands first in the JSON and must stay first, so the container keeps the order of
    // the file and does not sort by level. At still finds an entry by its level.
    EXPECT_EQ(workshop->StartingRewards.begin()->first, 2);
    const auto& levelTwo = workshop->StartingRewards.At(2);
    ASSERT_EQ(levelTwo.size(), 1u);
    // The JSON says nothing about Collected, so a reward read from content starts as not
    // collected.
    EXPECT_FALSE(levelTwo[0]->Collected);
    EXPECT_EQ(levelTwo[0]->Reward->Amount, 100);
    // A level with an empty reward list is kept as an entry of its own; the size of 2 checked
    // above counts it.
    EXPECT_TRUE(workshop->StartingRewards.At(1).empty());
    // Each inner list is read as a row of its own. The second row uses numbers, with 6 giving
    // Equipment and 7 giving Creature.
    EXPECT_EQ(workshop->AvailableRewards,
              (std::vector<std::vector<WorkshopLevelAvailableReward>>{
                  {WorkshopLevelAvailableReward::SmallGold, WorkshopLevelAvailableReward::LargeGold},
                  {WorkshopLevelAvailableReward::Equipment, WorkshopLevelAvailableReward::Creature}}));
    EXPECT_EQ(workshop->BaseGoldAmount, 30);
    EXPECT_FLOAT_EQ(workshop->xpMod, 0.06f);
    EXPECT_EQ(workshop->XpPerCollection, 12);
    EXPECT_EQ(workshop->NewGameDailyChallenges, std::vector<std::shared_ptr<DailyChallengeDefinition>>{first});
}

// Feeds one bad field at a time to a new record and expects std::invalid_argument with a text that
// helps find the mistake in the content. Another exception type is not caught here and fails the
// test.
TEST_F(ReadFieldsTest, MalformedFieldsNameTheFieldAndTheProblem) {
    // Id 11 exists but is an item, which gives the error about the wrong kind when a creature is
    // wanted. Id 99 is not added, which covers the unknown id.
    Resolver.Add<ItemDefinition>(11, "Water");
    struct Case {
        std::string Kind;
        std::string Fields;
        std::string Message;
    };
    // Numeric limits are tested one step outside the range: 4 where 3 is the last value, 65 after
    // 64, 27 after 26. The value 3000000000 is a whole number but larger than 2147483647, so it
    // gets its own message and not the one about the type.
    const std::vector<Case> cases = {
        {"StationDefinition", R"({"BaseSellPrice": "ten"})", "field BaseSellPrice must be a whole number"},
        {"StationDefinition", R"({"BaseSellPrice": 3000000000})", "field BaseSellPrice is outside the 32-bit range"},
        {"StationDefinition", R"({"StationCategory": 4})", "StationCategory: 4 is outside 0 to 3"},
        {"StationDefinition", R"({"StationCategory": "Potions"})", "StationCategory: 'Potions' names no value"},
        {"StationDefinition", R"({"UnlockSpecificCreature": 11})",
         "field UnlockSpecificCreature names 11, which is no record of the kind Definitions.CreatureDefinition"},
        {"StationDefinition", R"({"ItemProduct": 99})", "field ItemProduct names 99"},
        {"StationDefinition", R"({"CanBeUpgraded": 1})", "field CanBeUpgraded must be true or false"},
        {"TraitDefinition", R"({"TargetStatistics": 65})", "TargetStatistics: 65 is outside 0 to 64"},
        {"ItemDefinition", R"({"GameStatsTriggeredWhenSold": [27]})", "27 is outside -1 to 26"},
        {"ItemDefinition", R"({"PotionUIColour": [1, 1, 1]})", "field PotionUIColour must be a list of four numbers"},
        {"EquipmentDefinition", R"({"Bonus": {"Kind": "Bonus"}})", "field Bonus unknown stat adjuster kind 'Bonus'"},
        {"ChallengeDefinition", R"({"Reward": {"Kind": "ResourceReward", "RewardType": 5}})",
         "field Reward ResourceReward RewardType: 5 is outside 0 to 3"},
        {"WorkshopDefinition", R"({"StartingRewards": {"1": []}})", "field StartingRewards must be a list"},
        {"WorkshopDefinition", R"({"AvailableRewards": [["Gold"]]})", "AvailableRewards: 'Gold' names no value"},
    };
    for (const auto& c : cases) {
        // Created outside the try block, so that the expected exception can come only from parsing
        // or reading the fields.
        auto record = DefinitionFactory::Create(c.Kind);
        ASSERT_TRUE(record) << c.Kind;
        try {
            record->ReadFields(Platform::Json::parse(c.Fields), Resolver);
            // Reached when ReadFields returns normally, so a bad value that is silently accepted
            // counts as a failure.
            ADD_FAILURE() << "accepted " << c.Fields;
        } catch (const std::invalid_argument& e) {
            // Looks for the expected words anywhere in the message, so text may be added around
            // them without breaking the test.
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}
