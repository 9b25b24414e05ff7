/*
 * Covers a creature's life: rolling its species and traits, its prices and cosmetics, its place in
 * the roster, and saving and loading. Tests that need extra definitions add them before Start,
 * then create creatures through the fixture or the factory. The factory's CreateNew only builds a
 * creature, while CreateAddAndNotify also puts it in the roster and sends signals. Random draws
 * are scripted where the outcome depends on them, so the order in which the factory draws is part
 * of what is checked.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "game/architecture/signals/challenge_signals.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/creature_factory.h"
#include "game/support/floor_fixture.h"
#include "platform/core/log.h"

namespace {

using Statistics::Statistic;
namespace Signals = Architecture::Signals;

class CreatureTest : public TestSupport::FloorFixture {};

// Matching trait values are summed and then multiplied by the level: (2 + 3) x 3 = 15 for one
// statistic and (4 + 2 + 3) x 3 = 27 for two. A statistic that no trait carries gives 0.
TEST_F(CreatureTest, TraitsOnTheAskedStatisticsAddUpTimesTheLevel) {
    auto two = Trait(500, Statistic::EtherProductionDecrease, 2);
    auto three = Trait(501, Statistic::EtherProductionDecrease, 3);
    auto other = Trait(502, Statistic::EtherPriceIncrease, 4);
    Start();
    auto creature = OwnedCreature({two, three, other}, 3);
    EXPECT_FLOAT_EQ(creature->GetStatistic(Statistic::EtherProductionDecrease), 15.0f);
    EXPECT_FLOAT_EQ(creature->GetStatistic(Statistic::XpGenerationBoos), 0.0f);
    EXPECT_FLOAT_EQ(
        creature->GetStatistic(std::vector{Statistic::EtherPriceIncrease, Statistic::EtherProductionDecrease}), 27.0f);
    // Adding a trait the creature already has is ignored and leaves the count at three.
    creature->AddTrait(two);
    EXPECT_EQ(creature->Traits().size(), 3u) << "a trait is held once";
}

// Gold is 6000 times the level squared, seeds equal the level, and release is the level plus the
// number of traits. Level 3 with two traits gives 54000, 3 and 5. At level 1000 the gold would be
// 6,000,000,000, which does not fit an int, so it must stop at the maximum instead of wrapping
// round.
TEST_F(CreatureTest, PricesOfTheNextLevelAndOfRelease) {
    struct Case {
        int Level;
        int Traits;
        int Gold, Seeds, Release;
    };
    const Case cases[] = {
        {1, 1, 6000, 1, 2},
        {2, 1, 24000, 2, 3},
        {3, 2, 54000, 3, 5},
        {4, 3, 96000, 4, 7},
        // 6000 x 1000^2 is far past the largest amount.
        {1000, 1, std::numeric_limits<int>::max(), 1000, 1001},
    };
    auto a = Trait(500, Statistic::EtherProductionDecrease, 1);
    auto b = Trait(501, Statistic::EtherPriceIncrease, 1);
    auto c3 = Trait(502, Statistic::XpGenerationBoos, 1);
    Start();
    const std::vector traits{a, b, c3};
    for (const auto& c : cases) {
        // Takes the first traits of the list, as many as the case asks for, since release depends
        // on their number.
        auto creature = OwnedCreature({traits.begin(), traits.begin() + c.Traits}, c.Level);
        const auto costs = creature->GetUpgradeCosts();
        EXPECT_EQ(costs.at(Inventory::ResourceType::Currency), c.Gold) << "level " << c.Level;
        EXPECT_EQ(costs.at(Inventory::ResourceType::UnlockCurrency), c.Seeds) << "level " << c.Level;
        EXPECT_EQ(creature->DestroyCost(), c.Release) << "level " << c.Level;
    }
}

TEST_F(CreatureTest, ACosmeticReplacesTheOneInItsSlotAndAnnouncesOnce) {
    Start();
    auto creature = OwnedCreature({});
    auto hat = std::make_shared<Definitions::EquipmentDefinition>();
    auto otherHat = std::make_shared<Definitions::EquipmentDefinition>();
    auto glasses = std::make_shared<Definitions::EquipmentDefinition>();
    // The hats keep the default slot, which is Top, so only the glasses need theirs set.
    glasses->EquipSlot = Definitions::EquipSlotType::Eye;
    std::vector<Definitions::EquipSlotType> changes;
    auto subscription =
        creature->EquipmentChanged.AddListener([&](Definitions::EquipSlotType s) { changes.push_back(s); });
    creature->SetEquipment(hat);
    creature->SetEquipment(glasses);
    // Forgets the changes from the first dressing, so that the list holds just what the
    // replacement announces. A removal followed by an addition would show up as two entries.
    changes.clear();
    creature->SetEquipment(otherHat);
    EXPECT_EQ(changes, (std::vector{Definitions::EquipSlotType::Top}));
    EXPECT_EQ(creature->GetEquipment(Definitions::EquipSlotType::Top), otherHat);
    EXPECT_FALSE(creature->HasEquipment(hat.get()));
    EXPECT_TRUE(creature->HasEquipment(glasses.get()));
    EXPECT_EQ(creature->GetEquipment(Definitions::EquipSlotType::Mouth), nullptr);
    EXPECT_TRUE(Roster().DoesAnyCreatureHaveCosmeticEquipped(otherHat.get()));
    // Replacing keeps a slot's place; the save lists the slots in the order first worn.
    auto lateGlasses = OwnedCreature({});
    lateGlasses->SetEquipment(glasses);
    lateGlasses->SetEquipment(hat);
    lateGlasses->SetEquipment(otherHat);
    Platform::Json saved;
    Creatures::to_json(saved, *lateGlasses);
    std::vector<int> savedSlots;
    for (const auto& entry : saved.at("Equipment")) savedSlots.push_back(entry.at("Slot").get<int>());
    // Eye is stored as 3 and Top as 0. The glasses went on first, so 3 leads; sorting by slot
    // number would give 0 first.
    EXPECT_EQ(savedSlots, (std::vector<int>{3, 0}));
    // The first hat has now been replaced on both creatures, so the roster finds no wearer.
    EXPECT_FALSE(Roster().DoesAnyCreatureHaveCosmeticEquipped(hat.get()));
}

// An empty custom name counts as none, so clearing it brings back the species' name.
TEST_F(CreatureTest, NameIsTheCustomNameWhenSet) {
    Start();
    auto creature = OwnedCreature({});
    EXPECT_EQ(creature->Name(), "LilyPlant");
    creature->CustomName = "Sprout";
    EXPECT_EQ(creature->Name(), "Sprout");
    creature->CustomName.clear();
    EXPECT_EQ(creature->Name(), "LilyPlant");
}

// Both extra chances are at 100, so a roll for more traits would succeed. A given trait must
// therefore skip the rolls altogether.
TEST_F(CreatureTest, AGivenTraitIsTheOnlyTraitWhateverTheChances) {
    auto given = Trait(500, Statistic::EtherProductionDecrease, 1);
    Trait(501, Statistic::EtherPriceIncrease, 1);
    Trait(502, Statistic::XpGenerationBoos, 1);
    Architecture::Core::RemoteConfig::Globals.CreatureSecondTraitChance = 100;
    Architecture::Core::RemoteConfig::Globals.CreatureThirdTraitChance = 100;
    Start();
    auto creature = Creatures::CreatureFactory::CreateNew(_species, given);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->Traits(), (std::vector{given}));
    EXPECT_EQ(creature->CurrentLevel, 1);
    EXPECT_TRUE(creature->Equipment.Empty());
    // The pattern is that of a random (version 4) UUID in lower case: the third group starts with
    // 4 and the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(creature->Guid,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(Roster().TotalCreatureCount(), 0) << "not owned yet";
}

// Each pick is an index into the traits not yet taken, and a pick is drawn only after a successful
// roll. With draws 1, 25, 0, 99 index 1 is 501, roll 25 succeeds, index 0 of 500 and 502 is 500,
// and 99 fails. With 0, 26, 10, 1 the second roll fails, yet the third is still made and succeeds,
// and index 1 of 501 and 502 is 502. An extra or missing draw would shift the numbers that follow.
TEST_F(CreatureTest, RolledTraitsAreDistinctAndTheThirdRollIsIndependent) {
    struct Case {
        const char* Name;
        std::vector<int> Draws;  // trait pick, second roll, [pick], third roll, [pick]
        std::vector<std::int64_t> Traits;
    };
    const Case cases[] = {
        {"both rolls fail", {1, 99, 99}, {501}},
        {"second succeeds", {1, 25, 0, 99}, {501, 500}},
        {"second fails, third succeeds", {0, 26, 10, 1}, {500, 502}},
        {"both succeed", {2, 0, 1, 0, 0}, {502, 501, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rebuilds the fixture by hand for each case, so that the same trait identifiers can be
        // added again to a fresh library.
        TearDown();
        SetUp();
        Trait(500, Statistic::EtherProductionDecrease, 1);
        Trait(501, Statistic::EtherPriceIncrease, 1);
        Trait(502, Statistic::XpGenerationBoos, 1);
        Start();
        // Scripted just before the creature is made, so the first number goes to its trait pick.
        Platform::Random::Script(c.Draws);
        auto creature = Creatures::CreatureFactory::CreateNew(_species, nullptr);
        ASSERT_NE(creature, nullptr);
        std::vector<std::int64_t> ids;
        for (const auto& t : creature->Traits()) ids.push_back(t->InternalIdentifier);
        EXPECT_EQ(ids, c.Traits);
    }
}

// The second roll succeeds, but the disabled trait is not a candidate and the enabled one is
// already held. The factory must cope with an empty choice and add no duplicate. The draws are not
// scripted, hence the repeats.
TEST_F(CreatureTest, WithOneEnabledTraitEveryRollHasExactlyThatTrait) {
    auto only = Trait(500, Statistic::EtherProductionDecrease, 1);
    Trait(501, Statistic::EtherPriceIncrease, 1)->IsEnabled = false;
    Architecture::Core::RemoteConfig::Globals.CreatureSecondTraitChance = 100;
    Start();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Creatures::CreatureFactory::CreateNew(_species, nullptr)->Traits(), (std::vector{only}));
}

TEST_F(CreatureTest, TheSpeciesIsRolledAmongDroppableOnesFirst) {
    auto rare = Add<Definitions::CreatureDefinition>(301, "Rare");
    rare->CanDropRandomly = false;
    auto common = Add<Definitions::CreatureDefinition>(302, "Common");
    Trait(500, Statistic::EtherProductionDecrease, 1);
    Start();
    // Droppable, in library order: LilyPlant, Common.
    Platform::Random::Script({1, 0});
    EXPECT_EQ(Creatures::CreatureFactory::CreateNew(nullptr, nullptr)->Definition, common);
}

// The fixture's only species is disabled, so the roll has no candidate. The caller gets null and
// must check for it.
TEST_F(CreatureTest, NoEnabledSpeciesMakesNoCreatureAndAddsNothing) {
    _species->IsEnabled = false;
    Start();
    Platform::LogCapture log;
    EXPECT_EQ(Creatures::CreatureFactory::CreateAddAndNotify(nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Could not resolve definition for new creature!"));
    EXPECT_EQ(Roster().TotalCreatureCount(), 0);
}

// Unlike a missing species, a missing trait does not stop creation: the creature is returned bare
// and the problem is only logged.
TEST_F(CreatureTest, NoEnabledTraitGivesACreatureWithoutTraitsAndAnError) {
    Start();
    Platform::LogCapture log;
    auto creature = Creatures::CreatureFactory::CreateNew(_species, nullptr);
    ASSERT_NE(creature, nullptr);
    EXPECT_TRUE(creature->Traits().empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "traits"));
}

// The signal carries the new total, not the difference, which is why two arrivals and one release
// read 1, 2, 1.
TEST_F(CreatureTest, TheRosterAnnouncesItsCountAndLogsArrivalsAndReleases) {
    Start();
    std::vector<int> counts;
    auto subscription = Signals::SignalRegistry::Get<Signals::OnCreatureCountChanged>().AddListener(
        [&](std::int32_t n) { counts.push_back(n); });
    Platform::LogCapture log;
    auto first = OwnedCreature({});
    auto second = OwnedCreature({});
    Roster().RemoveCreature(first);
    EXPECT_EQ(counts, (std::vector{1, 2, 1}));
    EXPECT_TRUE(log.Contains("[CreatureManager] Added creature LilyPlant!"));
    EXPECT_TRUE(log.Contains("[CreatureManager] Removed creature LilyPlant!"));
    EXPECT_EQ(Roster().GetCreatureFromGuid(second->Guid), second);
    // A released creature's identifier and an empty one both give null, so callers can look up a
    // stored identifier without testing it first.
    EXPECT_EQ(Roster().GetCreatureFromGuid(first->Guid), nullptr);
    EXPECT_EQ(Roster().GetCreatureFromGuid(""), nullptr);
    EXPECT_EQ(Roster().CreatureCount(_species.get()), 1);
    EXPECT_EQ(Roster().CreatureRaceCount(Definitions::CreatureRace::Plants), 1);
    EXPECT_EQ(Roster().CreatureRaceCount(Definitions::CreatureRace::Ghosts), 0);
}

// The listener is in place before creation and the list is compared as a whole, so a second
// statistic or a repeated one would fail the test.
TEST_F(CreatureTest, ACreatureCreatedAndAnnouncedCountsAsUnlocked) {
    Trait(500, Statistic::EtherProductionDecrease, 1);
    Start();
    std::vector<World::TrackedGameStat> stats;
    auto subscription = Signals::SignalRegistry::Get<Signals::SendChallengeStatistic>().AddListener(
        [&](World::TrackedGameStat s) { stats.push_back(s); });
    auto creature = Creatures::CreatureFactory::CreateAddAndNotify(_species, nullptr, nullptr);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(Roster().AllCreatures().back(), creature);
    EXPECT_EQ(stats, (std::vector{World::TrackedGameStat::CreaturesUnlocked}));
}

TEST_F(CreatureTest, AGuidFindsItsFirstOwnerThroughArrivalsReleasesAndALoad) {
    Start();
    auto first = OwnedCreature({});
    // Built by hand because it needs an identifier that is already in use.
    auto twin = std::make_shared<Creatures::Creature>();
    twin->Guid = first->Guid;
    twin->Definition = _species;
    Roster().AddCreature(twin);
    EXPECT_EQ(Roster().GetCreatureFromGuid(first->Guid), first);
    Roster().RemoveCreature(first);
    // Releasing the first owner must not drop the identifier altogether: the lookup has to move on
    // to the next creature that carries it.
    EXPECT_EQ(Roster().GetCreatureFromGuid(first->Guid), twin);

    auto other = OwnedCreature({});
    SaveAll();
    Restart();
    EXPECT_EQ(Roster().GetCreatureFromGuid(other->Guid), nullptr) << "a new start owns no one";
    LoadAll();
    ASSERT_EQ(Roster().TotalCreatureCount(), 2);
    // Loading makes new objects, so they are recognised by their place in the roster. The twin was
    // saved before the other one, and that order is kept.
    EXPECT_EQ(Roster().GetCreatureFromGuid(other->Guid), Roster().AllCreatures().back());
    EXPECT_EQ(Roster().GetCreatureFromGuid(twin->Guid), Roster().AllCreatures().front());
}

TEST_F(CreatureTest, RemovingTheCreatureOfALoadedStationClearsItsLink) {
    // A value of 20 at level 2 gives the station a decrease of 40.
    auto trait = Trait(500, Statistic::EtherProductionDecrease, 20);
    auto hat = Add<Definitions::EquipmentDefinition>(600, "TopKittenHat");
    Start();
    auto creature = OwnedCreature({trait}, 2);
    creature->CustomName = "Sprout";
    creature->SetEquipment(hat);
    // The creature is assigned before saving, so the link between station and creature has to be
    // restored from the save.
    World().AddStructure({0, 0, 0}, _stationDefinition)->AssignCreature(creature);
    SaveAll();
    Restart();
    LoadAll();
    ASSERT_EQ(Roster().TotalCreatureCount(), 1);
    auto loaded = Roster().AllCreatures().front();
    EXPECT_EQ(loaded->Guid, creature->Guid);
    EXPECT_EQ(loaded->Name(), "Sprout");
    EXPECT_EQ(loaded->CurrentLevel, 2);
    // Traits and cosmetics are compared by pointer: a loaded creature must refer to the library's
    // own definitions, not to copies of them.
    EXPECT_EQ(loaded->Traits(), (std::vector{trait}));
    EXPECT_EQ(loaded->GetEquipment(Definitions::EquipSlotType::Top), hat);
    auto station = World().GetStructureAtPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(station->GetTotalCraftTime(1), 36.0f) << "the bonus applies at once after loading";
    // Clearing the station's link to another station leaves the creature's link alone.
    // RemoveCreature is the call that must clear it, also for a link that came from a save.
    station->LinkStation(nullptr);
    EXPECT_EQ(loaded->GetCurrentStation(), station);
    station->RemoveCreature();
    EXPECT_FALSE(loaded->IsOnStation());
}

}  // namespace
