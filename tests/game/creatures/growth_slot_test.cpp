/*
 * Checks the growth slots of the roster from their default settings to a reload. A slot goes from
 * idle to growing with BeginGrowth, is finished once the clock has passed its completion time, and
 * becomes idle again through CollectGrowth or Cancel. The manual clock moves time and scripted
 * random numbers choose the species, so both the moment of completion and the draw are exact.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "game/support/floor_fixture.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

class GrowthSlotTest : public TestSupport::FloorFixture {
protected:
    // Fetches slot 0, which is unlocked from the start, anew on every call. After a reload this
    // gives the slot of the new session, where a pointer kept from before would not.
    std::shared_ptr<Creatures::GrowthSlot> Slot() {
        auto slot = Roster().GetGrowthSlot(0);
        EXPECT_NE(slot, nullptr);
        return slot;
    }
};

TEST_F(GrowthSlotTest, ANewGameHasTheDefaultSlotsAsItsOwnCopies) {
    Start();
    struct Row {
        int Index;
        bool IsUnlocked;
        int RequiredLevel, PremiumUnlockCost;
    };
    const Row rows[] = {{0, true, 0, 0}, {1, false, 10, 0}, {2, false, 25, 200}, {3, false, -1, 500}};
    ASSERT_EQ(Roster().GrowthSlots().size(), 4u);
    for (const auto& row : rows) {
        auto slot = Roster().GetGrowthSlot(row.Index);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->IsUnlocked, row.IsUnlocked);
        EXPECT_EQ(slot->RequiredLevel, row.RequiredLevel);
        EXPECT_EQ(slot->PremiumUnlockCost, row.PremiumUnlockCost);
        EXPECT_FALSE(slot->IsActive());
    }
    EXPECT_EQ(Roster().GetGrowthSlot(4), nullptr);
    // Changes the roster's slot to show that the defaults in the settings stay locked, which would
    // fail if both shared one object.
    Roster().GetGrowthSlot(1)->IsUnlocked = true;
    EXPECT_FALSE(Architecture::Core::RemoteConfig::WorkshopSettings.DefaultGrowthSlots[1].IsUnlocked);
    EXPECT_EQ(Roster().GetGrowthSlot(2)->UnlockCost().at(Inventory::ResourceType::PremiumCurrency), 200);
}

TEST_F(GrowthSlotTest, FinishingNowCostsGemsPerHourLeftWithinTheLimits) {
    struct Case {
        const char* Name;
        std::chrono::minutes Left;
        int Cost;
    };
    // The price works out at 16 per full hour, kept between 50 and 400. 24 hours give 384, 2 hours
    // give 32 and are raised to 50, and 30 hours give 480 and are lowered to 400. The extra 3
    // minutes in the last row add nothing.
    const Case cases[] = {
        {"24 hours", hours(24), 384},
        {"2 hours costs the minimum", hours(2), 50},
        {"30 hours costs the maximum", hours(30), 400},
        {"a finished slot costs the minimum", -minutes(10), 50},
        {"a part hour is cut off", minutes(24 * 60 + 3), 384},
    };
    Start();
    auto slot = Slot();
    for (const auto& c : cases) {
        // A running slot refuses a new growth, so the one from the previous row has to be
        // cancelled first.
        slot->Cancel();
        slot->BeginGrowth(static_cast<int>(c.Left.count()));
        EXPECT_EQ(slot->FinishImmediatelyCost(), c.Cost) << c.Name;
    }
}

TEST_F(GrowthSlotTest, TheMinimumWinsWhenTheSettingsPutItAboveTheMaximum) {
    Architecture::Core::RemoteConfig::WorkshopSettings.PerHourFinishCostMin = 500;
    Start();
    auto slot = Slot();
    slot->BeginGrowth(30 * 60);
    // 30 hours would cost 480 and be cut to the maximum of 400. The minimum of 500 has the last
    // word.
    EXPECT_EQ(slot->FinishImmediatelyCost(), 500);
}

TEST_F(GrowthSlotTest, GrowingCompletesByTheClockAndCollectingAddsTheSpecies) {
    Start();
    auto slot = Slot();
    ASSERT_TRUE(slot->BeginGrowth(60));
    EXPECT_EQ(slot->TargetDefinition, _species);
    EXPECT_DOUBLE_EQ(slot->TotalMinutesUntilCompletion(), 60.0);
    _clock->Advance(minutes(60));
    // At exactly the completion time the slot is not finished yet; one millisecond later it is.
    EXPECT_FALSE(slot->IsFinished()) << "due, not yet past";
    _clock->Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(slot->IsFinished());
    slot->CollectGrowth();
    EXPECT_FALSE(slot->IsActive());
    ASSERT_EQ(Roster().TotalCreatureCount(), 1);
    EXPECT_EQ(Roster().AllCreatures().front()->Definition, _species);
}

TEST_F(GrowthSlotTest, CollectingAnIdleSlotOrCancellingGivesNothing) {
    Start();
    auto slot = Slot();
    slot->CollectGrowth();
    EXPECT_EQ(Roster().TotalCreatureCount(), 0);
    slot->BeginGrowth(60);
    slot->Cancel();
    EXPECT_FALSE(slot->IsActive());
    // Cancelling also pulls the completion time back to the present, so nothing of the 60 minutes
    // remains.
    EXPECT_EQ(slot->CompletionTime, Platform::Clock::UtcNow());
    slot->CollectGrowth();
    EXPECT_EQ(Roster().TotalCreatureCount(), 0);
}

TEST_F(GrowthSlotTest, UnownedSpeciesComeFirstThenOnlyGrowableOnes) {
    auto ghost = Add<Definitions::CreatureDefinition>(301, "Ghost");
    ghost->CanBeGrown = false;
    auto fungus = Add<Definitions::CreatureDefinition>(302, "Fungus");
    Start();
    auto slot = Slot();
    // This makes LilyPlant owned, which leaves two unowned species to draw from.
    OwnedCreature({});
    // Unowned in library order: Ghost, Fungus; Ghost grows although it is not growable.
    Platform::Random::Script({0});
    slot->BeginGrowth(1);
    EXPECT_EQ(slot->TargetDefinition, ghost);
    // Everything owned: only LilyPlant and Fungus are growable.
    for (const auto& species : {ghost, fungus}) {
        auto creature = std::make_shared<Creatures::Creature>();
        creature->Definition = species;
        Roster().AddCreature(creature);
    }
    slot->Cancel();
    Platform::Random::Script({1});
    slot->BeginGrowth(1);
    EXPECT_EQ(slot->TargetDefinition, fungus);
    // The range drawn from has two entries, so Ghost was left out of the choice. Index 1 is then
    // Fungus.
    EXPECT_EQ(Platform::Random::ScriptedRanges().back(), (std::pair<int, int>{0, 2}));
}

TEST_F(GrowthSlotTest, EachStepRechecksTheSlotsState) {
    Add<Definitions::CreatureDefinition>(302, "Fungus");
    Start();
    auto slot = Slot();
    // The first growth uses one number. The second is there in case the species is drawn again,
    // which the count of recorded ranges would reveal.
    Platform::Random::Script({0, 0});
    ASSERT_TRUE(slot->BeginGrowth(60));
    ASSERT_EQ(Platform::Random::ScriptedRanges().size(), 1u);
    const auto growing = slot->TargetDefinition;
    const auto due = slot->CompletionTime;

    slot->CollectGrowth();
    EXPECT_EQ(Roster().TotalCreatureCount(), 0) << "collected before the growth finished";
    EXPECT_EQ(slot->TargetDefinition, growing);

    const auto draws = Platform::Random::ScriptedRanges().size();
    // Moves the clock so that a restart would show: the growth is due at minute 60, and one begun
    // now for 10 minutes would be due at minute 15.
    _clock->Advance(minutes(5));
    EXPECT_FALSE(slot->BeginGrowth(10)) << "started over a running growth";
    EXPECT_EQ(slot->TargetDefinition, growing);
    EXPECT_EQ(slot->CompletionTime, due);
    EXPECT_EQ(Platform::Random::ScriptedRanges().size(), draws) << "the species was drawn again";

    // Cancelled first, so that the refusal below can only come from the lock and not from a
    // running growth.
    slot->Cancel();
    slot->IsUnlocked = false;
    EXPECT_FALSE(slot->BeginGrowth(10)) << "started in a locked slot";
    EXPECT_FALSE(slot->IsActive());
}

TEST_F(GrowthSlotTest, NoEnabledSpeciesLeavesTheSlotIdle) {
    _species->IsEnabled = false;
    Start();
    auto slot = Slot();
    EXPECT_FALSE(slot->BeginGrowth(60));
    EXPECT_FALSE(slot->IsActive());
}

TEST_F(GrowthSlotTest, SlotsSurviveASaveWithTheirGrowth) {
    Start();
    Slot()->BeginGrowth(90);
    // An unlocked but idle slot is saved as well, to show that the unlocking survives without a
    // growth in it.
    Roster().GetGrowthSlot(3)->IsUnlocked = true;
    const auto completion = Slot()->CompletionTime;
    SaveAll();
    Restart();
    LoadAll();
    EXPECT_EQ(Slot()->TargetDefinition, _species);
    EXPECT_EQ(Slot()->CompletionTime, completion);
    EXPECT_TRUE(Roster().GetGrowthSlot(3)->IsUnlocked);
}

}  // namespace
