/*
 * Checks how the workshop fills its sale, cosmetic and decoration lists and when it restocks them.
 * Tests that need items call Content before Start, then set limits in the shared
 * RemoteConfig::Globals, drive Workshop directly and read its public lists and times. Apart from
 * the load test, due times are set relative to LastValidatedServerTime and not to the running
 * clock, so the expected times are exact. A recording notifier takes the place of real reminders
 * and shows which one was asked for and when.
 */
#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/common/time_manager.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/support/systems_fixture.h"
#include "game/world/challenge_manager.h"
#include "game/world/workshop.h"

using Architecture::Core::RemoteConfig;

namespace {

using namespace std::chrono_literals;

// Keeps reminders in the order they arrive. With Fail set it throws before recording, so a failed
// call leaves Scheduled unchanged.
class RecordingNotifier : public World::IRefreshNotifier {
public:
    void ScheduleNotification(int notificationId, Platform::UtcTime fireTime) override {
        if (Fail) throw std::runtime_error("no channel");
        Scheduled.push_back({notificationId, fireTime});
    }
    std::vector<std::pair<int, Platform::UtcTime>> Scheduled;
    bool Fail = false;
};

class WorkshopShopTest : public TestSupport::SystemsFixture {
protected:
    // `decorations` purchasable decorations (ids from 300), `cosmetics` purchasable cosmetics (ids from 400),
    // plus one decoration and one cosmetic that are not for sale.
    void Content(int decorations, int cosmetics) {
        // Ids run up from 300 and must stay below 399, which the hidden decoration takes; the
        // cosmetics from 400 have the same room below 499.
        for (int i = 0; i < decorations; ++i)
            _decorations.push_back(Add<Definitions::DecorationDefinition>(300 + i, "Decoration" + std::to_string(i)));
        for (int i = 0; i < cosmetics; ++i)
            _cosmetics.push_back(Add<Definitions::EquipmentDefinition>(400 + i, "Cosmetic" + std::to_string(i)));
        _hidden = Add<Definitions::DecorationDefinition>(399, "HiddenDecoration");
        _hidden->CanBePurchased = false;
        auto hiddenCosmetic = Add<Definitions::EquipmentDefinition>(499, "HiddenCosmetic");
        hiddenCosmetic->CanBePurchased = false;
    }

    World::Workshop& Shop() { return System<World::Workshop>(); }
    Inventory::InventoryManager& Wallet() { return System<Inventory::InventoryManager>(); }

    // Collapses a list into its distinct ids. Comparing the set's size with the list's size shows
    // repeats: 300, 301, 300 has three entries but gives a set of two.
    template <class List>
    static std::set<std::int64_t> Ids(const List& list) {
        std::set<std::int64_t> ids;
        for (const auto& item : list) ids.insert(item->InternalIdentifier);
        return ids;
    }

    std::vector<std::shared_ptr<Definitions::DecorationDefinition>> _decorations;
    std::vector<std::shared_ptr<Definitions::EquipmentDefinition>> _cosmetics;
    std::shared_ptr<Definitions::DecorationDefinition> _hidden;
};

}  // namespace

TEST_F(WorkshopShopTest, SaleListTakesDistinctUnownedDecorationsAndTheDecorationListFallsBack) {
    // Four decorations for three sale slots leave one purchasable decoration outside the sale, so
    // the decoration list must reuse sale items. If the sale takes 300, 301 and 303, that list
    // starts with 302 and adds two of the others.
    Content(4, 0);
    Start();
    RemoteConfig::Globals.MaxSaleShopItems = 3;
    RemoteConfig::Globals.MaxDecorationsForSale = 3;
    for (int round = 0; round < 20; ++round) {
        // A fixed seed per round makes a failing draw repeatable, while twenty seeds can vary
        // which decoration is left out.
        Platform::Random::Seed(static_cast<std::uint32_t>(round));
        Shop().RefreshShop();
        const auto sale = Ids(Shop().SaleItems());
        EXPECT_EQ(Shop().SaleItems().size(), 3u);
        EXPECT_EQ(sale.size(), 3u);
        EXPECT_FALSE(sale.count(399));
        // The one purchasable decoration left comes first, then purchasable ones not yet listed.
        const auto& decorations = Shop().DecorationShopItems();
        // An assert, because the next line reads decorations[0], which is undefined on an empty
        // list.
        ASSERT_EQ(decorations.size(), 3u);
        EXPECT_FALSE(sale.count(decorations[0]->InternalIdentifier));
        EXPECT_EQ(Ids(decorations).size(), 3u);
        EXPECT_FALSE(Ids(decorations).count(399));
    }
}

TEST_F(WorkshopShopTest, SaleListFallsBackToAnyDecorationWhenEveryPurchasableOneIsOwned) {
    Content(2, 0);
    Start();
    // Owning both purchasable decorations empties the normal pool, yet the list must still reach
    // three entries. The check is on the count, not on which ids fill it.
    for (const auto& d : _decorations) Wallet().AddDecoration(d);
    RemoteConfig::Globals.MaxSaleShopItems = 3;
    Shop().RefreshSaleItems();
    EXPECT_EQ(Shop().SaleItems().size(), 3u);
}

TEST_F(WorkshopShopTest, CosmeticsListIsShortWhenThePoolRunsDry) {
    Content(1, 12);
    Start();
    struct Case {
        int ForSale;
        int Slots;
        std::size_t Expected;
    };
    // The expected size is the smaller of items for sale and slots: 5 items for 9 slots give 5, 12
    // items give 9. Cosmetics have no fallback, so an empty pool gives an empty list.
    const Case cases[] = {{5, 9, 5}, {12, 9, 9}, {0, 9, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ForSale);
        // The flags change after Start, so the refresh has to read CanBePurchased at the time of
        // the draw. With ForSale at 5, cosmetics 400 to 404 are purchasable and 405 to 411 are
        // not.
        for (int i = 0; i < 12; ++i) _cosmetics[static_cast<std::size_t>(i)]->CanBePurchased = i < c.ForSale;
        RemoteConfig::Globals.MaxCosmeticsForSale = c.Slots;
        Shop().RefreshEquipmentShop();
        EXPECT_EQ(Shop().CosmeticShopItems().size(), c.Expected);
        EXPECT_EQ(Ids(Shop().CosmeticShopItems()).size(), c.Expected);
        for (const auto& cosmetic : Shop().CosmeticShopItems()) EXPECT_TRUE(cosmetic->CanBePurchased);
    }
}

TEST_F(WorkshopShopTest, AdRestockOffersNothingThatWasOnOffer) {
    // Just enough for two rounds without a repeat: twice 3 sale and 9 decoration slots use 24
    // decorations, and twice 9 cosmetic slots use 18 cosmetics.
    Content(24, 18);
    Start();
    Shop().RefreshShop();
    std::set<std::int64_t> before = Ids(Shop().SaleItems());
    for (auto id : Ids(Shop().CosmeticShopItems())) before.insert(id);
    for (auto id : Ids(Shop().DecorationShopItems())) before.insert(id);
    Shop().SafeRefreshShop();
    // The ad restock sets this flag; a timed restock clears it again.
    EXPECT_TRUE(Shop().HasRefreshedShopToday);
    EXPECT_EQ(Shop().SaleItems().size(), 3u);
    EXPECT_EQ(Shop().CosmeticShopItems().size(), 9u);
    EXPECT_EQ(Shop().DecorationShopItems().size(), 9u);
    std::vector<std::int64_t> after;
    for (const auto& d : Shop().SaleItems()) after.push_back(d->InternalIdentifier);
    for (const auto& d : Shop().CosmeticShopItems()) after.push_back(d->InternalIdentifier);
    for (const auto& d : Shop().DecorationShopItems()) after.push_back(d->InternalIdentifier);
    for (auto id : after) EXPECT_FALSE(before.count(id)) << id;
}

TEST_F(WorkshopShopTest, TimedRestockRunsFromTheReferenceTimeAndClearsTheAdFlag) {
    Content(12, 18);
    Start();
    auto notifier = std::make_shared<RecordingNotifier>();
    Shop().SetRefreshNotifier(notifier);
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    RemoteConfig::Globals.ShopRefreshIntervalInHours = 12;

    // The reminder is for whichever comes first, the next restock or the challenge reset. With a
    // 12 h interval, a reset at 20 h gives a shop reminder at 12 h, and a reset at 3 h gives a
    // challenge reminder at 3 h. The last two fields are read only for cases that restock.
    struct Case {
        const char* Name;
        Platform::Milliseconds RestockFromReference;
        Platform::Milliseconds ChallengeResetFromReference;
        bool Restocks;
        int Notification;
        Platform::Milliseconds NotificationFromReference;
    };
    // The restock time must lie strictly before the reference: 1 ms earlier is due, the same
    // instant is not.
    const Case cases[] = {
        {"due, shop reminder first", -1h, 20h, true, World::SHOP_REFRESH_NOTIFICATION, 12h},
        {"due, challenge reminder first", -1ms, 3h, true, World::CHALLENGE_REFRESH_NOTIFICATION, 3h},
        {"exactly at the reference time", 0ms, 20h, false, 0, 0ms},
        {"not yet due", 5h, 20h, false, 0, 0ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        notifier->Scheduled.clear();
        Shop().RefreshShop();
        const auto before = Ids(Shop().SaleItems());
        Shop().ShopRestockTime = reference + c.RestockFromReference;
        // The opposite of what a timed restock leaves behind, so both branches below can tell
        // whether one ran.
        Shop().HasRefreshedShopToday = true;
        System<World::ChallengeManager>().ResetTime = reference + c.ChallengeResetFromReference;
        // The clock running on changes nothing: the restock compares with the fixed reference.
        _clock->Advance(48h);
        // By the clock, the 5 h of the last case have long passed here, and it must still not
        // restock.
        Shop().OnSecondTick();
        if (c.Restocks) {
            EXPECT_EQ(Shop().ShopRestockTime, reference + 12h);
            EXPECT_FALSE(Shop().HasRefreshedShopToday);
            ASSERT_EQ(notifier->Scheduled.size(), 1u);
            EXPECT_EQ(notifier->Scheduled[0].first, c.Notification);
            EXPECT_EQ(notifier->Scheduled[0].second, reference + c.NotificationFromReference);
        } else {
            EXPECT_EQ(Shop().ShopRestockTime, reference + c.RestockFromReference);
            EXPECT_TRUE(Shop().HasRefreshedShopToday);
            EXPECT_EQ(Ids(Shop().SaleItems()), before);
            EXPECT_TRUE(notifier->Scheduled.empty());
        }
    }
}

// The hours are bounded to 1 at the low end and 720 at the high end when the next time is worked
// out. Without the lower bound, -5 would put the next restock in the past, due again at the next
// check.
TEST_F(WorkshopShopTest, AnIntervalWrittenOutOfRangeIsBoundedWhereTheRestockUsesIt) {
    Content(6, 6);
    Start();
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    struct Case {
        int Hours;
        Platform::Milliseconds NextRestockFromReference;
    };
    const Case cases[] = {{-5, 1h}, {0, 1h}, {100000, 720h}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Hours);
        RemoteConfig::Globals.ShopRefreshIntervalInHours = c.Hours;
        // Moved back for each case, because the case before it left a restock time in the future.
        Shop().ShopRestockTime = reference - 1h;
        Shop().HandleShopRefresh();
        EXPECT_EQ(Shop().ShopRestockTime, reference + c.NextRestockFromReference);
    }
}

// An exception from the notifier must not escape HandleShopRefresh or undo the restock: the flag
// is still cleared and the time still moves on.
TEST_F(WorkshopShopTest, AFailingReminderIsLoggedAndTheRestockStands) {
    Content(6, 6);
    Start();
    auto notifier = std::make_shared<RecordingNotifier>();
    notifier->Fail = true;
    Shop().SetRefreshNotifier(notifier);
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    Shop().ShopRestockTime = reference - 1h;
    Shop().HasRefreshedShopToday = true;
    Platform::LogCapture log;
    Shop().HandleShopRefresh();
    EXPECT_TRUE(log.Contains("Error attempting to set notifications for refreshes"));
    EXPECT_FALSE(Shop().HasRefreshedShopToday);
    // This test sets no interval, so it checks just that the new time lies ahead.
    EXPECT_GT(Shop().ShopRestockTime, reference);
}

TEST_F(WorkshopShopTest, TreasureChestRefillsOnlyAfterItsTime) {
    Start();
    const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
    RemoteConfig::Globals.MaxAmountOfAdChestsPerDay = 4;
    Shop().AdTreasureChestsRemaining = 1;
    // A time equal to the reference is not yet due, so the count stays at 1. One second earlier is
    // due: the count is set to the maximum of 4, not raised by 4, and the next refill is 24 h
    // after the reference, not after the old refresh time.
    Shop().TreasureChestRefreshTime = reference;
    Shop().HandleTreasureChestRefresh();
    EXPECT_EQ(Shop().AdTreasureChestsRemaining, 1);
    Shop().TreasureChestRefreshTime = reference - 1s;
    Shop().HandleTreasureChestRefresh();
    EXPECT_EQ(Shop().AdTreasureChestsRemaining, 4);
    EXPECT_EQ(Shop().TreasureChestRefreshTime, reference + 24h);
}

TEST_F(WorkshopShopTest, ARestockAtLoadRollsTheListsAndRemindsOfTheLoadedRestockTime) {
    Content(12, 18);
    Start();
    RemoteConfig::Globals.ShopRefreshIntervalInHours = 12;
    Shop().RefreshShop();
    Shop().HasRefreshedShopToday = true;
    // Due one hour after the save. The clock adds up over the cases, to 30 min and then 2 h 30
    // min, so their order matters.
    Shop().ShopRestockTime = _clock->Now() + 1h;
    SaveAll();

    struct Case {
        const char* Name;
        Platform::Milliseconds Later;
        bool Restocks;
    };
    const Case cases[] = {{"before the restock time", 30min, false}, {"after it", 2h, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        _clock->Advance(c.Later);
        Restart();
        auto notifier = std::make_shared<RecordingNotifier>();
        // Attached after Restart and before LoadAll, because the restock and its reminder happen
        // during the load.
        Shop().SetRefreshNotifier(notifier);
        LoadAll();
        const auto reference = Architecture::Core::TimeManager::LastValidatedServerTime();
        // The flag was saved as true: it survives a load before the restock time and is cleared by
        // one after it.
        EXPECT_EQ(Shop().HasRefreshedShopToday, !c.Restocks);
        if (c.Restocks) {
            EXPECT_EQ(Shop().ShopRestockTime, reference + 12h);
            // The challenges are not loaded yet, so the reminder follows the restock time just set.
            ASSERT_EQ(notifier->Scheduled.size(), 1u);
            EXPECT_EQ(notifier->Scheduled[0].first, World::SHOP_REFRESH_NOTIFICATION);
            EXPECT_EQ(notifier->Scheduled[0].second, reference + 12h);
        } else {
            EXPECT_TRUE(notifier->Scheduled.empty());
        }
    }
}
