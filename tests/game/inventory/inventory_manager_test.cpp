/*
 * Exercises the InventoryManager, which holds currencies, cosmetics and decorations, from its
 * arithmetic and refusals to its saves and bonus sums. The fixture registers a few definitions,
 * starts the systems with an empty wallet and records each OnResourceChanged signal, so tests can
 * check the balance, the announcements and the analytics events together. Many cases call
 * Initialise to return to the starting state, then Hold to set a balance, and clear the recorded
 * events before the step under test. The save tests go through SaveAll, Restart and LoadAll, or
 * write a stored key by hand before loading.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/creatures/creature.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/stat_adjuster.h"
#include "game/definitions/stat_modifier.h"
#include "game/definitions/stat_multiplier.h"
#include "game/inventory/inventory_manager.h"
#include "game/support/systems_fixture.h"
#include "game/world/station.h"
#include "platform/core/log.h"

using Inventory::InventoryManager;
using Inventory::ResourceType;
using Inventory::SpendLocation;
using Statistics::Statistic;

namespace {

// The largest balance a currency can hold, and the point where additions stop.
constexpr int MAX = std::numeric_limits<int>::max();

// One announced change, with the balance after it rather than the difference. The defaulted
// comparison lets a whole list of changes be compared at once.
struct Change {
    ResourceType Type;
    int Total;
    bool operator==(const Change&) const = default;
};

class InventoryManagerTest : public TestSupport::SystemsFixture {
protected:
    // The order matters: the definitions and the zeroed starting amounts are in place before
    // Start, and the listener is added after it, so nothing announced while starting is recorded.
    void SetUp() override {
        SystemsFixture::SetUp();
        _hat = Add<Definitions::EquipmentDefinition>(101, "TopKittenHat");
        _defaultHat = Add<Definitions::EquipmentDefinition>(102, "PlainCap");
        _defaultHat->UnlockedByDefault = true;
        _rug = Add<Definitions::DecorationDefinition>(201, "RoundRug");
        _defaultRug = Add<Definitions::DecorationDefinition>(202, "PlainRug");
        _defaultRug->UnlockedByDefault = true;
        // The cases count from an empty wallet.
        auto& workshop = Architecture::Core::RemoteConfig::WorkshopSettings;
        // These settings are static and shared. Tests that want the normal starting wallet put the
        // default settings back before they load.
        workshop.StartingGold = workshop.StartingSeeds = workshop.StartingPremium = 0;
        Start();
        _subscription =
            Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnResourceChanged>().AddListener(
                [this](ResourceType type, std::int32_t total) {
                    _changes.push_back({type, total});
                });
    }

    // Fetches the manager on each call instead of keeping a reference, so tests can go on using it
    // after a Restart.
    InventoryManager& Wallet() { return System<InventoryManager>(); }

    // Puts an exact amount in the wallet without recording it as a change.
    void Hold(ResourceType type, int amount) {
        // Adds to whatever is already held, so the balance is exact only if that currency was at
        // 0. Clearing afterwards also drops changes recorded earlier in the test.
        Wallet().AddResource(type, amount, "");
        _changes.clear();
    }

    std::shared_ptr<Definitions::EquipmentDefinition> _hat, _defaultHat;
    std::shared_ptr<Definitions::DecorationDefinition> _rug, _defaultRug;
    // Filled by the listener in the order the signals arrive.
    std::vector<Change> _changes;
    Architecture::Signals::Subscription _subscription;
};

}  // namespace

TEST_F(InventoryManagerTest, AdditionSaturatesAtTheLargestAmountWithOneWarning) {
    struct Case {
        int Held;
        int Added;
        int Expected;
        bool Warns;
    };
    // The limit itself is allowed: MAX - 1000 plus 1000 lands on MAX without a warning, whereas
    // MAX - 647 plus 1000 would pass it by 353 and is cut back with one.
    const Case cases[] = {
        {MAX - 647, 1000, MAX, true}, {MAX - 1000, 1000, MAX, false}, {100, 50, 150, false}, {0, MAX, MAX, false},
        {1, MAX, MAX, true},          {MAX, 0, MAX, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Held << " + " << c.Added);
        // Returns the wallet to its zero starting amounts, so that no case builds on the balance
        // of the one before.
        Wallet().Initialise();
        if (c.Held > 0) Hold(ResourceType::Currency, c.Held);
        // Hold clears the list itself but is skipped for an empty start, so the list is cleared
        // here for every case.
        _changes.clear();
        Platform::LogCapture log;
        Wallet().AddResource(ResourceType::Currency, c.Added, "SELL_TRAY");
        EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), c.Expected);
        // Exactly one change is announced per addition, even for MAX plus 0, where the balance
        // does not move.
        EXPECT_EQ(_changes, (std::vector<Change>{{ResourceType::Currency, c.Expected}}));
        EXPECT_EQ(log.Contains(Platform::LogLevel::Warning, "Currency Currency has exceeded max value"), c.Warns);
    }
}

TEST_F(InventoryManagerTest, RefusesNegativeAmountsAndUnknownCurrenciesWithAWarning) {
    struct Case {
        ResourceType Type;
        int Amount;
    };
    // The known currencies are numbered 1 to 3, so 0, 4 and -1 are the values just outside. The
    // smallest int is included because it has no positive counterpart in an int, which would catch
    // code that negates the amount.
    const Case cases[] = {
        {ResourceType::Currency, -5},
        {ResourceType::PremiumCurrency, std::numeric_limits<int>::min()},
        {ResourceType::None, 10},
        {static_cast<ResourceType>(4), 10},
        {static_cast<ResourceType>(-1), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Type) << " " << c.Amount);
        Wallet().Initialise();
        Hold(ResourceType::Currency, 40);
        Hold(ResourceType::PremiumCurrency, 40);
        // Leaves an empty list, so any event found below comes from the refused calls.
        _analytics->Events.clear();

        Platform::LogCapture log;
        Wallet().AddResource(c.Type, c.Amount, "");
        Wallet().DeductResource(c.Type, c.Amount, SpendLocation::BUILD_STRUCTURE);
        EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 40);
        EXPECT_EQ(Wallet().GetResource(ResourceType::PremiumCurrency), 40);
        // For a refused negative amount the type is a real currency and still holds its 40. An
        // unknown type must read as 0 and must not gain an entry's worth of balance.
        EXPECT_EQ(Wallet().GetResource(c.Type),
                  static_cast<int>(c.Type) == 1 || static_cast<int>(c.Type) == 3 ? 40 : 0);
        EXPECT_TRUE(_changes.empty());
        EXPECT_TRUE(_analytics->Events.empty());
        int warnings = 0;
        for (const auto& entry : log.Entries()) warnings += entry.Level == Platform::LogLevel::Warning;
        // One warning from the addition and one from the deduction: each call is refused
        // separately.
        EXPECT_EQ(warnings, 2);
    }
}

TEST_F(InventoryManagerTest, DeductionTakesTheAskedAmountAndReportsIt) {
    struct Case {
        ResourceType Type;
        int Held;
        int Asked;
        SpendLocation Location;
        int Expected;
        const char* TypeName;
        const char* LocationName;
    };
    // Spending the whole balance is allowed, and a deduction of 0 from an empty wallet still
    // counts as a spend, with its own change and event.
    const Case cases[] = {
        {ResourceType::PremiumCurrency, 50, 30, SpendLocation::GROW_STATION, 20, "PremiumCurrency", "GROW_STATION"},
        {ResourceType::Currency, 150, 150, SpendLocation::BUILD_STRUCTURE, 0, "Currency", "BUILD_STRUCTURE"},
        {ResourceType::UnlockCurrency, 5, 2, SpendLocation::UPGRADE_STRUCTURE, 3, "UnlockCurrency",
         "UPGRADE_STRUCTURE"},
        {ResourceType::Currency, 0, 0, SpendLocation::REFRESH_WORKSHOP, 0, "Currency", "REFRESH_WORKSHOP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.LocationName);
        Wallet().Initialise();
        Hold(c.Type, c.Held);
        _analytics->Events.clear();
        Wallet().DeductResource(c.Type, c.Asked, c.Location);
        EXPECT_EQ(Wallet().GetResource(c.Type), c.Expected);
        EXPECT_EQ(_changes, (std::vector<Change>{{c.Type, c.Expected}}));
        ASSERT_EQ(_analytics->Events.size(), 1u);
        const auto& event = _analytics->Events[0];
        EXPECT_EQ(event.Name(), "resourceSpend");
        using Value = Platform::CustomEvent::Value;
        // Each parameter is asserted to exist before it is read through the returned pointer.
        ASSERT_NE(event.Find("spendLocation"), nullptr);
        EXPECT_EQ(*event.Find("spendLocation"), Value(std::string(c.LocationName)));
        ASSERT_NE(event.Find("virtualCurrencyType"), nullptr);
        EXPECT_EQ(*event.Find("virtualCurrencyType"), Value(std::string(c.TypeName)));
        ASSERT_NE(event.Find("virtualCurrencyAmount"), nullptr);
        // The event carries the amount asked for as a 64-bit integer and not the balance left, for
        // example 30 rather than 20 in the first case.
        EXPECT_EQ(*event.Find("virtualCurrencyAmount"), Value(static_cast<std::int64_t>(c.Asked)));
    }
}

TEST_F(InventoryManagerTest, MapDeductionTakesEveryEntryWithItsOwnEvent) {
    Wallet().Initialise();
    Hold(ResourceType::Currency, 500);
    Hold(ResourceType::UnlockCurrency, 3);
    _analytics->Events.clear();
    Wallet().DeductResource({{ResourceType::Currency, 120}, {ResourceType::UnlockCurrency, 1}},
                            SpendLocation::BUILD_STRUCTURE);
    // The changes come one per currency, gold before seeds, each with its new balance: 500 - 120 =
    // 380 and 3 - 1 = 2.
    EXPECT_EQ(_changes, (std::vector<Change>{{ResourceType::Currency, 380}, {ResourceType::UnlockCurrency, 2}}));
    EXPECT_EQ(_analytics->Events.size(), 2u);
}

TEST_F(InventoryManagerTest, DeductingMoreThanTheBalanceChangesNothingAndWarns) {
    struct Case {
        const char* Name;
        Inventory::ResourceMap Asked;
    };
    // The last case shows that a deduction over several currencies is all or nothing. The 100 gold
    // is covered by 500, but 31 premium is one more than the 30 held, so the gold must stay too.
    const Case cases[] = {
        {"one currency", {{ResourceType::PremiumCurrency, 31}}},
        {"a currency never held", {{ResourceType::UnlockCurrency, 1}}},
        {"one of two short", {{ResourceType::Currency, 100}, {ResourceType::PremiumCurrency, 31}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Wallet().Initialise();
        // Spends whatever seeds the wallet started with, so the second case really asks for a
        // currency with nothing in it.
        Wallet().DeductResource(ResourceType::UnlockCurrency, Wallet().GetResource(ResourceType::UnlockCurrency),
                                SpendLocation::None);
        Hold(ResourceType::Currency, 500);
        Hold(ResourceType::PremiumCurrency, 30);
        _changes.clear();
        // The deduction that emptied the seeds may have left an event, which must not be mistaken
        // for one from the refused call.
        _analytics->Events.clear();
        Platform::LogCapture log;
        // A single currency goes through the overload for one type and the pair through the
        // overload for a map, so both are shown to refuse.
        if (c.Asked.size() == 1)
            Wallet().DeductResource(c.Asked.begin()->first, c.Asked.begin()->second, SpendLocation::None);
        else Wallet().DeductResource(c.Asked, SpendLocation::None);
        EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 500);
        EXPECT_EQ(Wallet().GetResource(ResourceType::PremiumCurrency), 30);
        EXPECT_TRUE(_changes.empty());
        EXPECT_TRUE(_analytics->Events.empty());
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Refused to deduct"));
    }
}

TEST_F(InventoryManagerTest, AffordabilityComparesEveryAskedType) {
    Wallet().Initialise();
    Hold(ResourceType::Currency, 100);
    struct Case {
        Inventory::ResourceMap Costs;
        bool Expected;
    };
    // Every asked type has to be covered, so one short entry fails the whole cost. No costs at all
    // are affordable, the exact balance is enough, and a currency at 0 covers a cost of 0 but not
    // of 1.
    const Case cases[] = {
        {{}, true},
        {{{ResourceType::Currency, 100}}, true},
        {{{ResourceType::Currency, 101}}, false},
        {{{ResourceType::PremiumCurrency, 0}}, true},
        {{{ResourceType::PremiumCurrency, 1}}, false},
        {{{ResourceType::Currency, 50}, {ResourceType::UnlockCurrency, 0}}, true},
        {{{ResourceType::Currency, 50}, {ResourceType::UnlockCurrency, 1}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Wallet().CanAfford(c.Costs), c.Expected);
}

TEST_F(InventoryManagerTest, CosmeticCopiesRaiseTheCountAndLevelsNeedTenCopiesEach) {
    Wallet().AddEquipment(_hat);
    // Ignored: the counts checked below include nothing for it.
    Wallet().AddEquipment(nullptr);
    // This entry is read again after more copies are added, so it must be the manager's live entry
    // and not a snapshot.
    auto entry = Wallet().GetEquipment(_hat.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->CurrentLevel, 1);
    EXPECT_EQ(entry->TotalUnlocked, 1);
    // Nine more copies make ten. Copies only make a level possible; the level itself stays at 1
    // until it is raised, which the test does by hand.
    for (int i = 0; i < 9; ++i) Wallet().AddEquipment(_hat);
    EXPECT_EQ(Wallet().TotalOwned(_hat.get()), 10);
    EXPECT_EQ(entry->CurrentLevel, 1);
    EXPECT_TRUE(entry->CanLevelUp());
    entry->CurrentLevel = 2;
    // Ten copies were enough to leave level 1, but not level 2.
    EXPECT_FALSE(entry->CanLevelUp());
    // Ten copies are counted per level. From level 2 the next level is 3, which gives 30, while
    // the requirement for level 2 itself is 20.
    EXPECT_EQ(entry->NextLevelUnlockRequirement(), 30);
    EXPECT_EQ(Inventory::UnlockedEquipment::RequirementForLevel(2), 20);
    EXPECT_FALSE(Wallet().HasUnlockedEquipment(nullptr));
    EXPECT_EQ(Wallet().TotalOwned(nullptr), 0);
    // The default cap and the hat.
    EXPECT_EQ(Wallet().GetUnlockedEquipment().size(), 2u);
}

TEST_F(InventoryManagerTest, DecorationsAreKeptPerCopyAndNullIsIgnored) {
    Wallet().AddDecoration(_rug);
    // A second copy becomes a second entry in the list, unlike cosmetics, where copies share one
    // entry with a count.
    Wallet().AddDecoration(_rug);
    Wallet().AddDecoration(nullptr);
    // Two rugs beside the default one.
    EXPECT_EQ(Wallet().OwnedDecorations().size(), 3u);
    EXPECT_TRUE(Wallet().HasDecoration(_rug.get()));
    EXPECT_TRUE(Wallet().HasDecoration(_defaultRug.get()));
    EXPECT_FALSE(Wallet().HasDecoration(nullptr));
}

namespace {

// Builds a modifier for a cosmetic. With the default scalar of 1 the level changes nothing, since
// 1 to any power minus 1 is 0, so a test passes a scalar only when scaling matters.
std::shared_ptr<Statistics::StatAdjuster> Bonus(Statistic statistic, float value, float perLevel = 1.0f) {
    auto modifier = std::make_shared<Statistics::StatModifier>();
    modifier->TargetStatistic = statistic;
    modifier->Value = value;
    modifier->PerLevelScalar = perLevel;
    return modifier;
}

}  // namespace

TEST_F(InventoryManagerTest, CosmeticBonusSumSkipsDefaultAndEmptyBonusesAndScalesByLevel) {
    _hat->Bonus = Bonus(Statistic::AllSellPricesBoost, 5.0f, 1.1f);
    // Large on purpose: if the bonus of a default cosmetic were counted, the sum would be far from
    // the expected 5.
    _defaultHat->Bonus = Bonus(Statistic::AllSellPricesBoost, 50.0f);
    auto zero = Add<Definitions::EquipmentDefinition>(103, "ZeroBonus");
    zero->Bonus = Bonus(Statistic::AllSellPricesBoost, 0.0f);
    auto ether = Add<Definitions::EquipmentDefinition>(104, "EtherGoggles");
    ether->Bonus = Bonus(Statistic::EtherProductionDecrease, 3.0f);
    // Its Bonus stays null, so both the sum and the display text have to cope with a cosmetic that
    // has none.
    auto plain = Add<Definitions::EquipmentDefinition>(105, "NoBonus");
    Wallet().AddEquipment(_hat);
    Wallet().AddEquipment(_defaultHat);
    Wallet().AddEquipment(zero);
    Wallet().AddEquipment(ether);
    Wallet().AddEquipment(plain);

    EXPECT_FLOAT_EQ(Wallet().GetItemStatistic({Statistic::AllSellPricesBoost}), 5.0f);
    // The bonuses of all listed statistics are added together: 5 from the hat and 3 from the
    // goggles.
    EXPECT_FLOAT_EQ(Wallet().GetItemStatistic({Statistic::AllSellPricesBoost, Statistic::EtherProductionDecrease}),
                    8.0f);
    EXPECT_FLOAT_EQ(Wallet().GetItemStatistic({Statistic::TwinePriceIncrease}), 0.0f);
    // At level 1 the scalar cancelled out, so the level is raised to make the per-level part
    // visible in the sum.
    Wallet().GetEquipment(_hat.get())->CurrentLevel = 2;
    // 5 + 1.1^2 - 1.1 in single precision.
    EXPECT_FLOAT_EQ(Wallet().GetItemStatistic({Statistic::AllSellPricesBoost}), 5.0f + 1.1f * 1.1f - 1.1f);
    EXPECT_EQ(Wallet().GetEquipment(plain.get())->GetBonusDisplayString(), "No Bonus");
}

TEST_F(InventoryManagerTest, TimeOfDayCosmeticBonusesCountOnlyInsideTheirWindow) {
    _hat->Bonus = Bonus(Statistic::AllProductionDecreaseNight, 4.0f);
    Wallet().AddEquipment(_hat);
    struct Case {
        int LocalHour;
        float Expected;
    };
    // The night runs from hour 23 through hour 5 and passes midnight. Hours 22 and 6 are the first
    // ones outside at each end.
    const Case cases[] = {{23, 4.0f}, {2, 4.0f}, {5, 4.0f}, {6, 0.0f}, {12, 0.0f}, {22, 0.0f}};
    // With the clock at midnight UTC, an offset of n hours makes the local hour exactly n, so the
    // loop moves through the day by changing the offset alone.
    _clock->Set(Platform::MakeUtc(2026, 3, 1, 0, 0, 0));
    for (const auto& c : cases) {
        Platform::Clock::SetLocalOffset(std::chrono::hours(c.LocalHour));
        EXPECT_FLOAT_EQ(Wallet().GetItemStatistic({Statistic::AllProductionDecreaseNight}), c.Expected) << c.LocalHour;
    }
}

TEST_F(InventoryManagerTest, ANewGameStartsWithTheDefaultsAndStoresTheTransferFlag) {
    // Undoes the fixture's zero amounts. The defaults of the settings give 200 gold, 5 seeds and 5
    // premium, as expected below.
    Architecture::Core::RemoteConfig::WorkshopSettings = {};
    LoadAll();
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 200);
    EXPECT_EQ(Wallet().GetResource(ResourceType::UnlockCurrency), 5);
    EXPECT_EQ(Wallet().GetResource(ResourceType::PremiumCurrency), 5);
    ASSERT_EQ(Wallet().GetUnlockedEquipment().size(), 1u);
    EXPECT_EQ(Wallet().GetUnlockedEquipment()[0]->Definition, _defaultHat);
    EXPECT_EQ(Wallet().OwnedDecorations(),
              (std::vector<std::shared_ptr<Definitions::DecorationDefinition>>{_defaultRug}));
    // The flag is already stored after the load, before anything asks for a save.
    EXPECT_EQ(*Stored(InventoryManager::TypeFullName, "TransferOldEquipment"), Platform::Json(false));
    SaveAll();
    // The list is compared in order, so the sequence in which the keys are stored is fixed as well
    // as their names.
    EXPECT_EQ(
        StoredKeysOf(InventoryManager::TypeFullName),
        (std::vector<std::string>{"TransferOldEquipment", "TotalResources", "UnlockedEquipment", "OwnedDecorations"}));
}

TEST_F(InventoryManagerTest, EveryKeyIsSavedAndLoadedBack) {
    Architecture::Core::RemoteConfig::WorkshopSettings = {};
    LoadAll();
    Wallet().AddResource(ResourceType::Currency, 1000, "");
    Wallet().DeductResource(ResourceType::PremiumCurrency, 2, SpendLocation::BUY_COSMETIC);
    for (int i = 0; i < 11; ++i) Wallet().AddEquipment(_hat);
    // The level is set apart from the count of eleven, so the reload has to restore both numbers
    // and cannot derive one from the other.
    Wallet().GetEquipment(_hat.get())->CurrentLevel = 2;
    Wallet().AddDecoration(_rug);
    Wallet().AddDecoration(_rug);
    SaveAll();

    // Restarting before the load makes the values below come from the save and not from the
    // running manager. They are 200 + 1000 gold, 5 untouched seeds and 5 - 2 premium.
    Restart();
    LoadAll();
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 1200);
    EXPECT_EQ(Wallet().GetResource(ResourceType::UnlockCurrency), 5);
    EXPECT_EQ(Wallet().GetResource(ResourceType::PremiumCurrency), 3);
    const auto& equipment = Wallet().GetUnlockedEquipment();
    ASSERT_EQ(equipment.size(), 2u);
    EXPECT_EQ(equipment[0]->Definition, _defaultHat);
    // Loaded entries must point to the registered definition object itself, and the order of the
    // list is kept, with the default cosmetic first.
    EXPECT_EQ(equipment[1]->Definition, _hat);
    EXPECT_EQ(equipment[1]->CurrentLevel, 2);
    EXPECT_EQ(equipment[1]->TotalUnlocked, 11);
    EXPECT_EQ(Wallet().OwnedDecorations(),
              (std::vector<std::shared_ptr<Definitions::DecorationDefinition>>{_defaultRug, _rug, _rug}));
}

TEST_F(InventoryManagerTest, ALegacyCosmeticListIsCarriedOverOnTheFirstLoadOnly) {
    // The old form is a plain list of ids, one per copy: 101 twice means two hats. No definition
    // has the id 999, so that entry has to be passed over without losing the others.
    Platform::SaveSerializer::SaveJson("Inventory.InventoryManager_OwnedEquipment",
                                       Platform::Json::array({101, 101, 999}), Settings());
    ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
    LoadAll();
    EXPECT_EQ(Wallet().TotalOwned(_hat.get()), 2);
    // The default cosmetic is owned although the old list does not mention it.
    EXPECT_EQ(Wallet().TotalOwned(_defaultHat.get()), 1);
    SaveAll();
    Restart();
    LoadAll();
    // The count stays at 2. Adding the old list again on the second load would make it 4.
    EXPECT_EQ(Wallet().TotalOwned(_hat.get()), 2);
}

TEST_F(InventoryManagerTest, WalletEntriesOutOfRangeSaturateAndAnUnreadableOneKeepsTheOthers) {
    struct Case {
        const char* Saved;
        int Gold, Seeds, Premium;
    };
    // Keys 1, 2 and 3 are gold, seeds and premium. Numbers above the int range become MAX,
    // negative ones become 0, and a fraction is cut off, so 7.9 gives 7. An unknown key, a key or
    // value given as text, or a null entry is passed over, and the remaining entries still load.
    const Case cases[] = {
        {R"([{"Key":1,"Value":70},{"Key":9,"Value":5},{"Key":3,"Value":-4},{"Key":2,"Value":"x"}])", 70, 0, 0},
        {R"([{"Key":1,"Value":2147483648},{"Key":2,"Value":12}])", MAX, 12, 0},
        {R"([{"Key":1,"Value":1e300},{"Key":3,"Value":7.9}])", MAX, 0, 7},
        {R"([{"Key":1,"Value":-1e300},{"Key":"1","Value":5},null,{"Key":3,"Value":9}])", 0, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saved);
        Platform::SaveSerializer::SaveJson("Inventory.InventoryManager_TotalResources", Platform::Json::parse(c.Saved),
                                           Settings());
        // SaveJson alone is followed by storing the cached file, so that the handwritten wallet is
        // in place before the load.
        ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
        LoadAll();
        EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), c.Gold);
        EXPECT_EQ(Wallet().GetResource(ResourceType::UnlockCurrency), c.Seeds);
        EXPECT_EQ(Wallet().GetResource(ResourceType::PremiumCurrency), c.Premium);
    }
    // A currency the file does not hold counts as 0, which is always affordable.
    Platform::SaveSerializer::SaveJson("Inventory.InventoryManager_TotalResources",
                                       Platform::Json::parse(R"([{"Key":1,"Value":70}])"), Settings());
    ASSERT_TRUE(Platform::SaveSerializer::StoreCachedFile(Settings()));
    LoadAll();
    EXPECT_TRUE(Wallet().CanAfford(ResourceType::PremiumCurrency, 0));
    EXPECT_FALSE(Wallet().CanAfford(ResourceType::PremiumCurrency, 1));
}

TEST_F(InventoryManagerTest, InitialiseGivesTheStartingWalletAndDefaultsWithoutALoad) {
    // These are set after the systems have started, so the test passes only if Initialise reads
    // the settings when it is called.
    auto& workshop = Architecture::Core::RemoteConfig::WorkshopSettings;
    workshop.StartingGold = 250;
    workshop.StartingSeeds = 3;
    workshop.StartingPremium = 10;
    Wallet().Initialise();
    EXPECT_EQ(Wallet().GetResource(ResourceType::Currency), 250);
    EXPECT_EQ(Wallet().GetResource(ResourceType::UnlockCurrency), 3);
    EXPECT_EQ(Wallet().GetResource(ResourceType::PremiumCurrency), 10);
    EXPECT_TRUE(Wallet().HasDecoration(_defaultRug.get()));
    EXPECT_TRUE(Wallet().HasUnlockedEquipment(_defaultHat.get()));
    EXPECT_FALSE(Wallet().HasDecoration(_rug.get()));
}

TEST_F(InventoryManagerTest, CosmeticEffectsOfACreatureCountEveryMatchingTest) {
    auto station = Add<Definitions::StationDefinition>(301, "EtherProductionStation");
    // The station lists the ghost statistic among its production statistics, and the same
    // statistic belongs to the ghost race. A bonus on it can therefore match on two separate
    // grounds.
    station->LinkedProductionStatistic = {Statistic::EtherProductionDecrease, Statistic::GhostProductionDecrease};
    station->LinkedSellPriceStatistic = {Statistic::EtherPriceIncrease};
    // Leaves the station without a world statistic, so only its two lists and the creature's race
    // can produce matches.
    station->HandlesWorldStatistic = Statistic::None;
    _hat->Bonus = Bonus(Statistic::GhostProductionDecrease, 3.0f);
    auto price = Add<Definitions::EquipmentDefinition>(106, "Monocle");
    auto multiplier = std::make_shared<Statistics::StatMultiplier>();
    multiplier->TargetStatistic = Statistic::EtherPriceIncrease;
    multiplier->Value = 2.0f;
    multiplier->PerLevelScalar = 1.0f;
    price->Bonus = multiplier;
    auto unrelated = Add<Definitions::EquipmentDefinition>(107, "Scarf");
    // Matches neither the station nor a race, so it must not show up in any of the results.
    unrelated->Bonus = Bonus(Statistic::TwinePriceIncrease, 9.0f);
    Wallet().AddEquipment(_hat);
    Wallet().AddEquipment(price);
    Wallet().AddEquipment(unrelated);

    using Definitions::CreatureRace;
    struct Case {
        const char* Name;
        CreatureRace Race;
        bool AtStation;
        std::vector<std::pair<Statistic, float>> Expected;
    };
    // A bonus counts once for each ground it matches. For a ghost at the station the hat's 3
    // counts for the production list and again for the race, giving 6; a plant there gets 3 from
    // the list alone, and an idle ghost 3 from its race alone. The price multiplier matches only
    // the station's price list and stays at 2.
    const Case cases[] = {
        {"ghost at the station: production list and race",
         CreatureRace::Ghosts,
         true,
         {{Statistic::GhostProductionDecrease, 6.0f}, {Statistic::EtherPriceIncrease, 2.0f}}},
        {"plant at the station",
         CreatureRace::Plants,
         true,
         {{Statistic::GhostProductionDecrease, 3.0f}, {Statistic::EtherPriceIncrease, 2.0f}}},
        {"idle ghost: race only", CreatureRace::Ghosts, false, {{Statistic::GhostProductionDecrease, 3.0f}}},
        {"idle plant", CreatureRace::Plants, false, {}},
    };
    // The creature's race and the station it works at decide.
    auto workplace = std::make_shared<World::Station>(station);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto species = std::make_shared<Definitions::CreatureDefinition>();
        species->Race = c.Race;
        Creatures::Creature creature;
        creature.Definition = species;
        if (c.AtStation) creature.CurrentStation = workplace;
        const auto effects = Wallet().GetRelatedCosmeticEffects(creature);
        // The size is asserted first because the loop indexes both lists together. The order is
        // checked too: the production effect comes before the price effect.
        ASSERT_EQ(effects.size(), c.Expected.size());
        for (std::size_t i = 0; i < effects.size(); ++i) {
            EXPECT_EQ(effects[i]->TargetStatistic, c.Expected[i].first);
            EXPECT_FLOAT_EQ(effects[i]->Value, c.Expected[i].second);
        }
    }
    // The price effect has to remain a multiplier in the result, or it would be shown and applied
    // as a percentage. This call takes the race and the station definition directly, without a
    // creature.
    EXPECT_NE(dynamic_cast<Statistics::StatMultiplier*>(
                  Wallet().GetRelatedCosmeticEffects(CreatureRace::Plants, station.get())[1].get()),
              nullptr);
    // The totals of 6 above must be built on copies: adding into the hat's own bonus would change
    // the definition and make every later result grow.
    EXPECT_FLOAT_EQ(_hat->Bonus->Value, 3.0f);
}
