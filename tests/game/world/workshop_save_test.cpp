/*
 * Tests what the workshop writes to storage and how it comes back: saved values, defaults for a
 * new game, the daily reset of the pickup counters, level-up reporting and the dropping of
 * unreadable entries. The usual path is Start, change the workshop, SaveAll, Restart, LoadAll and
 * compare. Restart replaces the workshop object, so tests fetch it again through Shop() and hold
 * on to older state as copies or shared pointers. The log, the stored keys and the recorded
 * analytics events serve as evidence beside the workshop's own fields.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/boost_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/common/time_manager.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/stat_multiplier.h"
#include "game/definitions/workshop_definition.h"
#include "game/support/systems_fixture.h"
#include "game/world/workshop.h"
#include "platform/core/log.h"

using Architecture::Core::RemoteConfig;
using Statistics::Statistic;
using World::Boost;
using World::BoostSource;

namespace {

using namespace std::chrono_literals;

class WorkshopSaveTest : public TestSupport::SystemsFixture {
protected:
    // Start is not called here, so a test can still change the settings or disable the record
    // first. The counts of six decorations and twelve cosmetics matter: the new-game test expects
    // list sizes that depend on them.
    void SetUp() override {
        SystemsFixture::SetUp();
        _settingsRecord = Add<Definitions::WorkshopDefinition>(900, "WorkshopSettings");
        _settingsRecord->xpMod = 0.0575f;
        for (int i = 0; i < 6; ++i) Add<Definitions::DecorationDefinition>(300 + i, "Decoration" + std::to_string(i));
        for (int i = 0; i < 12; ++i) Add<Definitions::EquipmentDefinition>(400 + i, "Cosmetic" + std::to_string(i));
    }
    World::Workshop& Shop() { return System<World::Workshop>(); }

    std::shared_ptr<Definitions::WorkshopDefinition> _settingsRecord;
};

// Accepts a list of any pointer type whose target has InternalIdentifier. The order is kept, so
// comparing two results also compares the order of the items.
std::vector<std::int64_t> Ids(const auto& list) {
    std::vector<std::int64_t> ids;
    for (const auto& item : list) ids.push_back(item->InternalIdentifier);
    return ids;
}

}  // namespace

TEST_F(WorkshopSaveTest, EveryKeyIsWrittenInOrderAndReadBack) {
    Start();
    // This reference is good only until Restart, after which the workshop has to be fetched again.
    auto& shop = Shop();
    Statistics::StatMultiplier multiplier;
    multiplier.TargetStatistic = Statistic::AllSellPricesBoost;
    multiplier.Value = 2.0f;
    Statistics::StatModifier modifier;
    modifier.TargetStatistic = Statistic::EtherProductionDecrease;
    modifier.Value = 12.5f;
    shop.AddBoost(std::make_shared<Boost>(multiplier, _clock->Now() + 2h, BoostSource::TableBoost));
    shop.AddBoost(std::make_shared<Boost>(modifier, _clock->Now() + 3h, BoostSource::Craftable));
    shop.Xp->AddXp(5000);
    shop.RefreshShop();
    // These fields are set after RefreshShop so that nothing the refresh writes can replace the
    // values under test.
    shop.HasRefreshedShopToday = true;
    shop.HasRefreshedChallengesToday = true;
    shop.MinutesSinceLastGlobalIncentiveBoost = -14;
    shop.TotalPremiumPickupsToday = 4;
    shop.TotalSeedPickupsToday = 2;
    shop.HasCompletedTutorial = true;
    shop.AdTreasureChestsRemaining = 2;
    // Taken once, before the clock moves, so the same expected times can be used again after the
    // load.
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    shop.ShopRestockTime = reference + 7h;
    shop.TreasureChestRefreshTime = reference + 5h;
    shop.ConsumeRedeem("WELCOME");
    shop.ConsumeRedeem("GEMS");
    // The offers are copied as plain ids, because the lists themselves go away with the old
    // workshop.
    const auto sale = Ids(shop.SaleItems());
    const auto cosmetics = Ids(shop.CosmeticShopItems());
    const auto decorations = Ids(shop.DecorationShopItems());
    const int totalXp = shop.Xp->TotalXp;
    const auto savedAt = _clock->Now();

    // The capture has to exist before SaveAll, or the counter line would already have been
    // written.
    Platform::LogCapture log;
    SaveAll();
    EXPECT_TRUE(log.Contains("Saving counters - Premiums: 4, Seeds: 2"));

    // Names and order both have to match. LastSaveDate is absent because a save does not write it;
    // the daily reset during a load does.
    const std::vector<std::string> keys = {"ActiveBoosts",
                                           "LastOnlineTime",
                                           "ShopResetTime",
                                           "XP",
                                           "ShopSaleItems",
                                           "EquipmentSaleItems",
                                           "DecorationSaleItems",
                                           "HasRefreshedShopToday",
                                           "HasRefreshedChallengesToday",
                                           "MinutesSinceLastGlobalIncentiveBoost",
                                           "TotalPremiumPickupsToday",
                                           "TotalSeedPickupsToday",
                                           "HasCompletedTutorial",
                                           "AdTreasureChestsRemaining",
                                           "TreasureChestRefreshTime",
                                           "UsedRedeems",
                                           "OfflinePaidUntil"};
    EXPECT_EQ(StoredKeysOf("World.Workshop"), keys);
    EXPECT_EQ(*Stored("World.Workshop", "LastOnlineTime"), Platform::Json(savedAt));

    // Same local day: the counters come back; boosts are announced again.
    _clock->Advance(10min);
    std::vector<std::shared_ptr<Boost>> announced;
    // The listener is added after Restart and before LoadAll, so what it collects comes from the
    // load.
    Restart();
    auto subscription = Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnBoostAdded>().AddListener(
        [&](const std::shared_ptr<Boost>& b) { announced.push_back(b); });
    LoadAll();
    auto& loaded = Shop();
    ASSERT_EQ(loaded.ActiveBoosts().size(), 2u);
    // The lists hold shared pointers, so this checks that the announced boosts are the very
    // objects in the list, in the same order.
    EXPECT_EQ(announced, loaded.ActiveBoosts());
    const auto& first = *loaded.ActiveBoosts()[0];
    EXPECT_NE(dynamic_cast<Statistics::StatMultiplier*>(first.StatBoost.get()), nullptr);
    EXPECT_EQ(first.StatBoost->TargetStatistic, Statistic::AllSellPricesBoost);
    EXPECT_FLOAT_EQ(first.StatBoost->Value, 2.0f);
    EXPECT_EQ(first.Source, BoostSource::TableBoost);
    // The expiry is stored as a point in time, so the ten minutes away are neither added to it nor
    // taken off.
    EXPECT_EQ(first.ExpiryTime, savedAt + 2h);
    const auto& second = *loaded.ActiveBoosts()[1];
    EXPECT_NE(dynamic_cast<Statistics::StatModifier*>(second.StatBoost.get()), nullptr);
    EXPECT_FLOAT_EQ(second.StatBoost->Value, 12.5f);
    EXPECT_EQ(second.Source, BoostSource::Craftable);
    // The load keeps the time of the save here and does not replace it with the present time.
    EXPECT_EQ(loaded.LastOnline(), savedAt);
    EXPECT_EQ(loaded.Xp->TotalXp, totalXp);
    EXPECT_EQ(loaded.Xp->MaxLevel, RemoteConfig::WorkshopSettings.WorkshopMaxLevel);
    EXPECT_EQ(Ids(loaded.SaleItems()), sale);
    EXPECT_EQ(Ids(loaded.CosmeticShopItems()), cosmetics);
    EXPECT_EQ(Ids(loaded.DecorationShopItems()), decorations);
    EXPECT_TRUE(loaded.HasRefreshedShopToday);
    EXPECT_TRUE(loaded.HasRefreshedChallengesToday);
    EXPECT_EQ(loaded.MinutesSinceLastGlobalIncentiveBoost, -14);
    // Both counters lie below their daily limits of 10 and 3, so the clamping done on load leaves
    // them as they were.
    EXPECT_EQ(loaded.TotalPremiumPickupsToday, 4);
    EXPECT_EQ(loaded.TotalSeedPickupsToday, 2);
    EXPECT_TRUE(loaded.HasCompletedTutorial);
    EXPECT_EQ(loaded.AdTreasureChestsRemaining, 2);
    EXPECT_EQ(loaded.ShopRestockTime, reference + 7h);
    EXPECT_EQ(loaded.TreasureChestRefreshTime, reference + 5h);
    EXPECT_EQ(loaded.UsedRedeems(), (std::vector<std::string>{"WELCOME", "GEMS"}));
}

// Loads with nothing stored, so each checked value is a default. The restock and chest times count
// from the last validated server time, while LastOnline takes the clock's present time.
TEST_F(WorkshopSaveTest, ANewGameGetsTheDefaults) {
    // Set before Start so that the new experience record can take 150 as its maximum level.
    RemoteConfig::WorkshopSettings.WorkshopMaxLevel = 150;
    Start();
    Platform::LogCapture log;
    LoadAll();
    auto& shop = Shop();
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    EXPECT_TRUE(shop.ActiveBoosts().empty());
    EXPECT_EQ(shop.Xp->TotalXp, 303);
    EXPECT_EQ(shop.CurrentLevel(), 1);
    EXPECT_EQ(shop.Xp->MaxLevel, 150);
    EXPECT_EQ(shop.SaleItems().size(), 3u);
    EXPECT_EQ(shop.CosmeticShopItems().size(), 9u);
    // Three unowned decorations are left after the sale list, then the rest come back as fallbacks.
    EXPECT_EQ(shop.DecorationShopItems().size(), 6u);
    EXPECT_EQ(shop.ShopRestockTime, reference + 24h);
    EXPECT_EQ(shop.TreasureChestRefreshTime, reference + 24h);
    EXPECT_EQ(shop.AdTreasureChestsRemaining, 5);
    EXPECT_EQ(shop.MinutesSinceLastGlobalIncentiveBoost, 1);
    EXPECT_FALSE(shop.HasCompletedTutorial);
    EXPECT_EQ(shop.LastOnline(), _clock->Now());
    // A first start takes the new-day branch.
    EXPECT_TRUE(log.Contains("Daily reset executed. New date: 2026-03-01"));
    // With no save to read, the last save time shows as the zero date of year 1, next to the daily
    // limits of 10 and 3.
    EXPECT_TRUE(log.Contains("Loaded counters - Premiums: 0/10, Seeds: 0/3 (Last save: 0001-01-01T00:00:00.000Z)"));
    // The reset stores the date during the load itself; no SaveAll has run in this test.
    EXPECT_TRUE(Stored("World.Workshop", "LastSaveDate").has_value());
}

// The level limit comes from the remote settings and not from the definition, so switching the
// record off must change neither the limit nor the starting experience. Both are checked after
// Start, and the limit again after LoadAll, which replaces the experience record.
TEST_F(WorkshopSaveTest, LevelLimitFollowsTheSettingsEvenWithoutTheDefinition) {
    _settingsRecord->IsEnabled = false;
    RemoteConfig::WorkshopSettings.WorkshopMaxLevel = 120;
    Start();
    EXPECT_EQ(Shop().Xp->MaxLevel, 120);
    EXPECT_EQ(Shop().Xp->TotalXp, 303);
    LoadAll();
    EXPECT_EQ(Shop().Xp->MaxLevel, 120);
}

TEST_F(WorkshopSaveTest, DailyCountersResetOnANewLocalDateAndAreClampedOtherwise) {
    // Saved at `saved` UTC, loaded at `loaded` UTC, with the device `offset` hours from UTC.
    struct Case {
        const char* Name;
        Platform::UtcTime Saved;
        Platform::UtcTime Loaded;
        int OffsetHours;
        bool Resets;
    };
    // The reset compares full local dates. At UTC-5, 01:00 and 04:00 on 2 March are 20:00 and
    // 23:00 on 1 March, so nothing resets. The last case has the same day and month one year
    // apart, which a comparison without the year would miss.
    const Case cases[] = {
        {"same UTC and local day", Platform::MakeUtc(2026, 3, 1, 9), Platform::MakeUtc(2026, 3, 1, 20), 0, false},
        {"next local day", Platform::MakeUtc(2026, 3, 1, 22), Platform::MakeUtc(2026, 3, 2, 1), 0, true},
        // 23:30 and 00:30 UTC are both on 2 March at UTC+2: one local day, though the UTC dates differ.
        {"UTC dates differ, one local day", Platform::MakeUtc(2026, 3, 1, 23, 30), Platform::MakeUtc(2026, 3, 2, 0, 30),
         2, false},
        // 20:00 and 21:30 UTC on 1 March are 1 and 2 March at UTC+3.
        {"one UTC day, local dates differ", Platform::MakeUtc(2026, 3, 1, 20), Platform::MakeUtc(2026, 3, 1, 21, 30), 3,
         true},
        {"behind UTC, same local day", Platform::MakeUtc(2026, 3, 2, 1), Platform::MakeUtc(2026, 3, 2, 4), -5, false},
        {"a year later", Platform::MakeUtc(2025, 3, 1, 12), Platform::MakeUtc(2026, 3, 1, 12), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The test framework has already run SetUp once, so each round closes that state first and
        // opens a new one; the framework's own TearDown then closes the last. Without empty
        // storage, the LastSaveDate written in the second case would still be there in the third,
        // which expects none.
        TearDown();
        SetUp();
        // The offset and clock come after SetUp and before Start, so the systems begin at the
        // saved time of the case.
        Platform::Clock::SetLocalOffset(std::chrono::hours(c.OffsetHours));
        _clock->Set(c.Saved);
        Start();
        RemoteConfig::PickupSettings.GlobalPickupMaxSeedsPerDay = 3;
        RemoteConfig::PickupSettings.GlobalPickupMaxPremiumPerDay = 10;
        // Seven seeds exceed the limit of 3 and load as 3, while six premiums fit under 10 and
        // stay 6. After a reset both are 0.
        Shop().TotalSeedPickupsToday = 7;
        Shop().TotalPremiumPickupsToday = 6;
        SaveAll();
        _clock->Set(c.Loaded);
        Restart();
        // Given again after Restart, so the load clamps to 3 and 10 whatever the restart does to
        // the settings.
        RemoteConfig::PickupSettings.GlobalPickupMaxSeedsPerDay = 3;
        RemoteConfig::PickupSettings.GlobalPickupMaxPremiumPerDay = 10;
        // Created just before the load, so the reset message can only come from there.
        Platform::LogCapture log;
        LoadAll();
        EXPECT_EQ(Shop().TotalSeedPickupsToday, c.Resets ? 0 : 3);
        EXPECT_EQ(Shop().TotalPremiumPickupsToday, c.Resets ? 0 : 6);
        EXPECT_EQ(log.Contains("Daily reset executed. New date: "), c.Resets);
        EXPECT_EQ(Stored("World.Workshop", "LastSaveDate").has_value(), c.Resets);
    }
}

// One experience point more than needed takes the workshop from level 1 to 2. That has to give
// exactly one event and store the workshop without a call to SaveAll.
TEST_F(WorkshopSaveTest, ALevelChangeRecordsItsEventAndSaves) {
    Start();
    // Events from starting the systems are dropped, so the count below belongs to the level
    // change.
    _analytics->Events.clear();
    Shop().Xp->AddXp(Shop().Xp->GetXpToNextLevel() + 1);
    ASSERT_EQ(_analytics->Events.size(), 1u);
    EXPECT_EQ(_analytics->Events[0].Name(), "workshopLeveledUp");
    // The event value is typed, so the expected 2 is given as a 64-bit integer to match what was
    // recorded.
    EXPECT_EQ(*_analytics->Events[0].Find("workshopLevel"), Platform::CustomEvent::Value(std::int64_t{2}));
    EXPECT_TRUE(Stored("World.Workshop", "XP").has_value());
}

TEST_F(WorkshopSaveTest, OnlyTheLiveWorkshopsOwnExperienceReportsALevelChange) {
    Start();
    // A shared pointer keeps the old record usable after the load has put a new one in the
    // workshop.
    const std::shared_ptr<Creatures::Xp> replaced = Shop().Xp;
    SaveAll();
    LoadAll();  // the load gives the workshop a new experience record
    ASSERT_NE(Shop().Xp, replaced);
    _analytics->Events.clear();
    // The old record really gains a level here, so silence means its change no longer counts as
    // the workshop's.
    replaced->AddXp(replaced->GetXpToNextLevel() + 1);
    EXPECT_TRUE(_analytics->Events.empty()) << "a replaced record";

    const std::shared_ptr<Creatures::Xp> kept = Shop().Xp;
    Restart();  // that workshop is gone; a screen may still hold its record
    _analytics->Events.clear();
    // The record outlives its workshop, so its level change must not reach into the destroyed
    // object. The record itself keeps working and moves to level 2.
    kept->AddXp(kept->GetXpToNextLevel() + 1);
    EXPECT_EQ(kept->CurrentLevel(), 2);
    EXPECT_TRUE(_analytics->Events.empty()) << "a record of a destroyed workshop";
}

TEST_F(WorkshopSaveTest, CollectingAnItemAddsTheDefinitionsExperience) {
    // Set on the definition before Start; CollectItem then adds exactly this amount to the total.
    _settingsRecord->XpPerCollection = 25;
    Start();
    const int before = Shop().Xp->TotalXp;
    Shop().CollectItem();
    EXPECT_EQ(Shop().Xp->TotalXp, before + 25);
}

TEST_F(WorkshopSaveTest, UnreadableSavedBoostsAndReferencesAreDropped) {
    Start();
    // A readable boost that has to survive in each case. Its Source of 1 loads as TableBoost,
    // which is how the checks below tell it from the bad entry.
    const auto good = Platform::Json::parse(
        R"({"StatBoost": {"Kind": "StatModifier", "TargetStatistic": 23, "Value": 5, "PerLevelScalar": 1},
            "ExpiryTime": "2026-03-01T13:00:00.000Z", "Source": 1})");
    struct Case {
        const char* Name;
        Platform::Json Bad;
    };
    // Each entry fails for its own reason: source 7 and statistic 99 are not known values, the
    // bonus is null, the time cannot be parsed, or the entry is a number and not an object.
    const Case cases[] = {
        {"unknown source",
         Platform::Json::parse(R"({"StatBoost": {"Kind": "StatModifier", "TargetStatistic": 23, "Value": 5},
                                                     "ExpiryTime": "2026-03-01T13:00:00.000Z", "Source": 7})")},
        {"statistic outside the list",
         Platform::Json::parse(R"({"StatBoost": {"Kind": "StatModifier", "TargetStatistic": 99, "Value": 5},
                                                     "ExpiryTime": "2026-03-01T13:00:00.000Z", "Source": 0})")},
        {"no bonus",
         Platform::Json::parse(R"({"StatBoost": null, "ExpiryTime": "2026-03-01T13:00:00.000Z", "Source": 0})")},
        {"bad time", Platform::Json::parse(R"({"StatBoost": {"Kind": "StatModifier", "TargetStatistic": 23, "Value": 5},
                                                     "ExpiryTime": "tomorrow", "Source": 0})")},
        {"not a record", Platform::Json(12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The bad entry stands first, so a load that stopped at it would lose the good one as
        // well.
        Platform::SaveSerializer::SaveJson("World.Workshop_ActiveBoosts", Platform::Json::array({c.Bad, good}),
                                           Settings());
        // No definition has the id 123456, so it is skipped and its neighbours keep their order.
        Platform::SaveSerializer::SaveJson("World.Workshop_ShopSaleItems", Platform::Json::array({300, 123456, 301}),
                                           Settings());
        // Asserted because the load below is meaningful only if the edited data has been stored.
        ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
        LoadAll();
        // One boost per round also shows that a load replaces the list: boosts kept from the last
        // round would give a second entry or a merged value of 5 + 5 = 10.
        ASSERT_EQ(Shop().ActiveBoosts().size(), 1u);
        EXPECT_EQ(Shop().ActiveBoosts()[0]->Source, BoostSource::TableBoost);
        EXPECT_FLOAT_EQ(Shop().ActiveBoosts()[0]->StatBoost->Value, 5.0f);
        EXPECT_EQ(Ids(Shop().SaleItems()), (std::vector<std::int64_t>{300, 301}));
    }
}
