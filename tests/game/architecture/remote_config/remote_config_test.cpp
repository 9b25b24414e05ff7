/*
 * Checks how the texts fetched from the remote settings service become the four static records of
 * RemoteConfig. Most cases hand a made-up response straight to OnRemoteConfigFetch and then read
 * the records; a few go through LoadConfigs, which also involves sign-in, the service and its
 * failures. Two grades of bad input are kept apart: text that cannot be read as a whole leaves its
 * record alone, while a readable number outside its range loses just that field. The records are
 * shared by the whole program, so the fixture puts the defaults back before every test.
 */
#include "game/architecture/remote_config/remote_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "game/architecture/save_test_container.h"
#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/persistence/temp_folder.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/local_remote_settings_service.h"
#include "platform/services/services.h"

using namespace Architecture::Core;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        _services = Platform::FakeServices::Install();
        // LoadConfigs fetches nothing for a player who is not signed in, so the tests that go
        // through it depend on this.
        _services->Authentication->ForceSignedIn("player-1");
        // The records are static and would otherwise carry one test's values into the next.
        RemoteConfig::InitialiseDefaults();
    }
    // The settings file test points the content folder at a temporary one that is deleted when the
    // test ends, so the override must not outlive it.
    void TearDown() override { Platform::ContentFolder::Reset(); }

    static Platform::RemoteSettingsResponse Response(std::map<std::string, std::string> texts) {
        Platform::RemoteSettingsResponse response;
        // Remote is the starting origin; the test of the origin lines overwrites it for its other
        // cases.
        response.Origin = Platform::RemoteSettingsOrigin::Remote;
        response.Texts = std::move(texts);
        return response;
    }

    TestSupport::PlatformSandbox _sandbox;
    std::shared_ptr<Platform::FakeServices> _services;
};

// Runs the whole path from a file on disk through the local service and LoadConfigs, where most
// tests here start at the response.
TEST_F(RemoteConfigTest, ASettingsFileWithOneMalformedKeyKeepsThatRecordAndAppliesTheOthers) {
    TestSupport::TempFolder content;
    // WorkshopSettings is given as a string whose JSON breaks off after StartingGold, while the
    // file around it stays valid. The damage is therefore met when that one key is read and not
    // when the file is.
    content.Write(Platform::LocalRemoteSettingsService::SETTINGS_FILE, R"({
        "GameSettings": {"MaxTrayItems": 20},
        "WorkshopSettings": "{\"GoldRewardBase\": 300, \"StartingGold\": ",
        "PickupSettings": {"GlobalPickupSeedChance": 55},
        "IAPSettings": {"RegularPurchases": [{"Id": "seedpack_tiny", "PackageName": "Tiny Seed Pack",
                                              "Payouts": {"UnlockCurrency": 3}}]}
    })");
    Platform::ContentFolder::SetOverride(content.Path());
    // Replaces the fake service with the one that reads the settings file, so it has to come
    // before LoadConfigs.
    Platform::Services::SetRemoteSettings(std::make_shared<Platform::LocalRemoteSettingsService>());

    Platform::LogCapture log;
    SaveTests::Await(RemoteConfig::LoadConfigs());

    // Starting from the defaults and changing one field makes the comparison cover all the others
    // too.
    GlobalSettings globals;
    globals.MaxTrayItems = 20;
    EXPECT_EQ(RemoteConfig::Globals, globals);
    // GoldRewardBase was complete at 300 before the text broke off, yet it is not applied: a
    // record takes its values after the whole text has been read.
    EXPECT_EQ(RemoteConfig::WorkshopSettings, WorkshopBalanceSettings{});
    EXPECT_EQ(RemoteConfig::PickupSettings.GlobalPickupSeedChance, 55);
    ASSERT_EQ(RemoteConfig::IAPSettings.RegularPurchases.size(), 1u);
    EXPECT_EQ(RemoteConfig::IAPSettings.RegularPurchases[0].Id, "seedpack_tiny");
    EXPECT_EQ(*RemoteConfig::IAPSettings.RegularPurchases[0].Payouts.TryGet(Inventory::ResourceType::UnlockCurrency),
              3);
    // SpecialPurchases is missing from the file, and a missing list keeps its default packs
    // although the list beside it was replaced.
    EXPECT_EQ(RemoteConfig::IAPSettings.SpecialPurchases, IAPSettings::Defaults().SpecialPurchases);

    EXPECT_TRUE(log.Contains("Resolved Game Settings from Server!"));
    EXPECT_FALSE(log.Contains("Resolved Workshop Settings from Server!"));
    // The error must name the key, so that a reader of the log can tell which text was at fault.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "WorkshopSettings"));
    EXPECT_TRUE(log.Contains("Resolved Pickup Settings from Server!"));
    EXPECT_TRUE(log.Contains("Resolved IAP Settings from Server!"));
}

// One key's text and what the records hold afterwards.
struct KeyCase {
    const char* Name;
    const char* Key;
    const char* Text;
    // Runs after the fetch and reads the static records, which is why it takes no arguments.
    std::function<void()> Check;
};

// GoogleTest finds this function through the argument's type and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class RemoteKeyTest : public RemoteConfigTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RemoteKeyTest, AppliesAKeyOnlyWhenItReadsWhole) {
    const KeyCase& c = GetParam();
    // Going straight to the fetch handler leaves sign-in and the service out, so a failing case
    // points at the reading of the text.
    RemoteConfig::OnRemoteConfigFetch(Response({{c.Key, c.Text}}));
    c.Check();
}

// Fetches a default pack for comparison; at throws if the index is past the end of the list.
IAPs::IAPPurchase Regular(std::size_t i) { return IAPSettings::Defaults().RegularPurchases.at(i); }

// The nesting cases count the outer object as a level: with nine arrays inside, the depth is ten
// and the text is read; with ten arrays it is eleven and the record stays at its defaults. The
// last argument turns case names into test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteKeyTest,
    ::testing::Values(
        KeyCase{"OneFieldChangesOnlyThatField", "GameSettings", R"({"MaxTrayItems": 20})",
                [] {
                    GlobalSettings expected;
                    expected.MaxTrayItems = 20;
                    EXPECT_EQ(RemoteConfig::Globals, expected);
                }},
        KeyCase{"FloatsAndBoolsRead", "GameSettings",
                R"({"CreatureUpgradeCostMod": 12.5, "ShowAutoUpgradeButton": true})",
                [] {
                    // Both values in this text differ from what an unread field would hold, so the
                    // case shows the two types are really read.
                    EXPECT_FLOAT_EQ(RemoteConfig::Globals.CreatureUpgradeCostMod, 12.5f);
                    EXPECT_TRUE(RemoteConfig::Globals.ShowAutoUpgradeButton);
                }},
        KeyCase{"AWrongTypeLeavesTheWholeRecord", "GameSettings",
                R"({"MaxTrayItems": 20, "DailyChallengeCount": "four"})",
                [] { EXPECT_EQ(RemoteConfig::Globals, GlobalSettings{}); }},
        KeyCase{"AnIntegerOutOfRangeLeavesTheRecord", "PickupSettings", R"({"GlobalPickupAdChance": 3000000000})",
                [] { EXPECT_EQ(RemoteConfig::PickupSettings, GlobalPickupSettings{}); }},
        KeyCase{"NotAnObjectLeavesTheRecord", "PickupSettings", R"([1, 2])",
                [] { EXPECT_EQ(RemoteConfig::PickupSettings, GlobalPickupSettings{}); }},
        KeyCase{"GrowthSlotsReplaceTheFourDefaults", "WorkshopSettings",
                R"({"DefaultGrowthSlots": [{"Index": 0, "IsUnlocked": true}, {"Index": 1, "RequiredLevel": 3}]})",
                [] {
                    // The list is replaced and not merged: two slots remain of the four defaults.
                    // Fields missing from an entry take the slot's own defaults, so the second one
                    // stays locked with RequiredLevel 3.
                    EXPECT_EQ(RemoteConfig::WorkshopSettings.DefaultGrowthSlots,
                              (std::vector<GrowthSlotSettings>{{0, true, 0, 0}, {1, false, 3, 0}}));
                    // A field the text does not mention keeps its default, here 150.
                    EXPECT_EQ(RemoteConfig::WorkshopSettings.GoldRewardBase, 150);
                }},
        KeyCase{"OnlyRegularPacksKeepsTheOtherLists", "IAPSettings",
                R"({"RegularPurchases": [{"Id": "gempack_huge", "Payouts": {"PremiumCurrency": 9000}}]})",
                [] {
                    EXPECT_EQ(RemoteConfig::IAPSettings.NewPlayerSpecialPurchases,
                              IAPSettings::Defaults().NewPlayerSpecialPurchases);
                    EXPECT_EQ(RemoteConfig::IAPSettings.SpecialPurchases, IAPSettings::Defaults().SpecialPurchases);
                    ASSERT_EQ(RemoteConfig::IAPSettings.RegularPurchases.size(), 1u);
                    EXPECT_EQ(RemoteConfig::IAPSettings.RegularPurchases[0].Id, "gempack_huge");
                }},
        KeyCase{
            "ANamedTypeIsNotHonoured", "IAPSettings",
            R"({"SpecialPurchases": [{"$type": "Tools.Exploit, Evil", "Id": "specialpack_small", "IsOneTimePurchase": true}]})",
            [] {
                // The $type entry has no effect: the pack is read as an ordinary purchase with its
                // other fields intact.
                ASSERT_EQ(RemoteConfig::IAPSettings.SpecialPurchases.size(), 1u);
                EXPECT_EQ(RemoteConfig::IAPSettings.SpecialPurchases[0].Id, "specialpack_small");
                EXPECT_TRUE(RemoteConfig::IAPSettings.SpecialPurchases[0].IsOneTimePurchase);
            }},
        KeyCase{"NullListsAreIgnored", "IAPSettings", R"({"RegularPurchases": null, "SpecialPurchases": []})",
                [] {
                    // Null counts as if the key were missing, so the six default packs remain.
                    EXPECT_EQ(RemoteConfig::IAPSettings.RegularPurchases.size(), 6u);
                    EXPECT_EQ(RemoteConfig::IAPSettings.RegularPurchases[5], Regular(5));
                    // An empty array, unlike null, is a real value and empties the list.
                    EXPECT_TRUE(RemoteConfig::IAPSettings.SpecialPurchases.empty());
                }},
        KeyCase{"NestingDeeperThanTenLevelsIsRefused", "IAPSettings",
                R"({"RegularPurchases": [], "Deep": [[[[[[[[[[1]]]]]]]]]]})",
                [] { EXPECT_EQ(RemoteConfig::IAPSettings, IAPSettings::Defaults()); }},
        KeyCase{"TenLevelsAreRead", "IAPSettings", R"({"RegularPurchases": [], "Deep": [[[[[[[[[1]]]]]]]]]})",
                [] { EXPECT_TRUE(RemoteConfig::IAPSettings.RegularPurchases.empty()); }},
        KeyCase{"NumbersOutsideTheirRangeKeepTheirDefaults", "GameSettings",
                R"({"ShopRefreshIntervalInHours": -1, "MaxSaleShopItems": 100000000, "OfflineEarningsDivisible": 0,
                    "MaxTrayItems": 20})",
                [] {
                    // Three numbers lie outside their ranges, -1, 100000000 and 0, and each falls
                    // back alone while MaxTrayItems still becomes 20. The string "four" in the
                    // earlier case has the wrong type and costs the whole record, including its
                    // valid 20.
                    GlobalSettings expected;
                    expected.MaxTrayItems = 20;
                    EXPECT_EQ(RemoteConfig::Globals, expected);
                }},
        KeyCase{"AFloatOutsideItsRangeKeepsItsDefault", "PickupSettings",
                R"({"PercentageChancePerMinuteForBoostOpportunity": 1e300, "GlobalPickupSeedChance": 7})",
                [] {
                    // 1e300 is far beyond what a float can hold, so the field stays at 100 and the
                    // neighbouring 7 is still applied.
                    EXPECT_FLOAT_EQ(RemoteConfig::PickupSettings.PercentageChancePerMinuteForBoostOpportunity, 100.0f);
                    EXPECT_EQ(RemoteConfig::PickupSettings.GlobalPickupSeedChance, 7);
                }},
        KeyCase{"AGrowthSlotValueOutsideItsRangeKeepsItsDefault", "WorkshopSettings",
                R"({"DefaultGrowthSlots": [{"Index": 1, "RequiredLevel": -5, "PremiumUnlockCost": -200}]})",
                [] {
                    // The slot itself survives with Index 1; the negative level and cost fall back
                    // to 0 and do not remove the entry.
                    EXPECT_EQ(RemoteConfig::WorkshopSettings.DefaultGrowthSlots,
                              (std::vector<GrowthSlotSettings>{{1, false, 0, 0}}));
                }},
        KeyCase{
            "ATypeNameInAPayoutMapIsIgnored", "IAPSettings",
            R"({"RegularPurchases": [{"Id": "x", "Payouts": {"$type": "Generic.Dictionary, Core", "PremiumCurrency": 5,
                                                                 "Currency": -100}}]})",
            [] {
                // The type name is skipped and not taken for a currency. A truly unknown currency,
                // Diamonds in the next case, refuses the whole record instead.
                ASSERT_EQ(RemoteConfig::IAPSettings.RegularPurchases.size(), 1u);
                const auto& payouts = RemoteConfig::IAPSettings.RegularPurchases[0].Payouts;
                // TryGet gives null for a missing entry, so this has to stop the test before the
                // pointer is read.
                ASSERT_NE(payouts.TryGet(Inventory::ResourceType::PremiumCurrency), nullptr);
                EXPECT_EQ(*payouts.TryGet(Inventory::ResourceType::PremiumCurrency), 5);
                // The amount of -100 leaves Currency out of the map entirely; it is not stored as
                // 0.
                EXPECT_EQ(payouts.TryGet(Inventory::ResourceType::Currency), nullptr) << "a negative payout";
            }},
        KeyCase{"AnUnknownCurrencyIsRefused", "IAPSettings",
                R"({"RegularPurchases": [{"Id": "x", "Payouts": {"Diamonds": 5}}]})",
                [] { EXPECT_EQ(RemoteConfig::IAPSettings, IAPSettings::Defaults()); }}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// The warning gives the field, the refused value, the allowed range and the value kept: -1, 1 to
// 720 and 12. The record still counts as resolved, because the rest of its text was readable.
TEST_F(RemoteConfigTest, ARefusedNumberIsLoggedWithItsRange) {
    Platform::LogCapture log;
    RemoteConfig::OnRemoteConfigFetch(Response({{"GameSettings", R"({"ShopRefreshIntervalInHours": -1})"}}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                             "Remote setting ShopRefreshIntervalInHours = -1 is outside 1 to 720; it stays 12."));
    EXPECT_TRUE(log.Contains("Resolved Game Settings from Server!"));
}

TEST_F(RemoteConfigTest, AnAbsentKeyKeepsItsRecordAndIAPGetsFreshDefaults) {
    // 7 differs from the default of 12, which lets the test tell a kept value from a reset one.
    RemoteConfig::Globals.MaxTrayItems = 7;
    RemoteConfig::IAPSettings.RegularPurchases.clear();
    RemoteConfig::OnRemoteConfigFetch(Response({}));
    EXPECT_EQ(RemoteConfig::Globals.MaxTrayItems, 7);
    // The purchase record behaves differently from Globals: without its key it is rebuilt from the
    // defaults, so the list emptied above is full again.
    EXPECT_EQ(RemoteConfig::IAPSettings, IAPSettings::Defaults());
}

TEST_F(RemoteConfigTest, TheFirstLineNamesWhereTheValuesCameFrom) {
    const std::pair<Platform::RemoteSettingsOrigin, const char*> cases[] = {
        {Platform::RemoteSettingsOrigin::Default,
         "No settings loaded this session and no local cache file exists; using default values."},
        {Platform::RemoteSettingsOrigin::Cached,
         "No settings loaded this session; using cached values from a previous session."},
        {Platform::RemoteSettingsOrigin::Remote, "New settings loaded this session; update values accordingly."},
    };
    for (const auto& [origin, line] : cases) {
        // A fresh capture for every origin keeps earlier lines out, so front is the origin line
        // and the count starts from zero.
        Platform::LogCapture log;
        auto response = Response({});
        response.Origin = origin;
        RemoteConfig::OnRemoteConfigFetch(response);
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().front(), line);
        // The response holds no texts, and the four resolved lines are logged all the same, so
        // such a line does not prove that new values arrived.
        EXPECT_EQ(log.Lines().size(), 5u) << "one origin line and four resolved lines";
    }
}

TEST_F(RemoteConfigTest, NotSignedInFetchesNothing) {
    Platform::Services::Authentication().SignOut();
    // An answer is waiting that would set 20, so a fetch made by mistake would show in the value
    // as well as in the call count.
    _services->RemoteSettings->AnswerTexts({{"GameSettings", R"({"MaxTrayItems": 20})"}});
    SaveTests::Await(RemoteConfig::LoadConfigs());
    EXPECT_EQ(_services->RemoteSettings->FetchReplies.Calls(), 0);
    EXPECT_EQ(RemoteConfig::Globals.MaxTrayItems, 12);
}

TEST_F(RemoteConfigTest, AFailedFetchIsLoggedAndKeepsTheValues) {
    // The error's message is what the log is searched for below, at Exception level.
    _services->RemoteSettings->FetchReplies.Fail(
        Platform::ServiceError(Platform::ServiceErrorKind::Network, 5, "fetch dropped"));
    Platform::LogCapture log;
    SaveTests::Await(RemoteConfig::LoadConfigs());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Exception, "fetch dropped"));
    // Nothing was applied before the failure, so the defaults from SetUp are still in place.
    EXPECT_EQ(RemoteConfig::Globals, GlobalSettings{});
}

// Guards the built-in packs themselves and needs no fetch. The one-time flag and the reward name
// go together: the starter pack has both and the other packs have neither.
TEST_F(RemoteConfigTest, OnlyTheStarterPackIsOneTimeAndNamesAReward) {
    const IAPSettings defaults = IAPSettings::Defaults();
    // Taking the addresses lets one loop walk both lists without copying them.
    for (const auto* list : {&defaults.SpecialPurchases, &defaults.RegularPurchases})
        for (const auto& pack : *list) {
            EXPECT_FALSE(pack.IsOneTimePurchase) << pack.Id;
            EXPECT_TRUE(pack.RewardDefinitionName.empty()) << pack.Id;
        }
    ASSERT_EQ(defaults.NewPlayerSpecialPurchases.size(), 1u);
    EXPECT_TRUE(defaults.NewPlayerSpecialPurchases[0].IsOneTimePurchase);
    EXPECT_EQ(defaults.NewPlayerSpecialPurchases[0].RewardDefinitionName, "TopKittenHat");
}

}  // namespace
