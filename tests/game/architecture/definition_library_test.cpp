/*
 * Checks how definition records are read from a content folder, linked to each other and looked up
 * by id, name and kind, and how sprites and typed asset references behave. The library is created
 * by the first call to instance(), so the content folder has to be set before that call. Lookups
 * differ in whether they hide disabled records, and several tests pin down that difference. Most
 * library tests use five small records written by the fixture, while one loads the shipped
 * content.
 */
#include "game/architecture/definition_library.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/architecture/asset_reference_type.h"
#include "game/architecture/sprite_library.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/saved_references.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/iap_purchase.h"
#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/runtime.h"

using namespace Architecture::Core;
using Definitions::CoreDefinition;
using Definitions::ItemDefinition;
using Definitions::StationDefinition;

namespace {

class DefinitionLibraryTest : public ::testing::Test {
protected:
    // The five records cover a reference, a disabled item, an unknown kind and a foreign label.
    // Writing them here, before any test calls instance(), makes them the library's whole content.
    void SetUp() override {
        // Authored order: station first, its item after it, so the reference resolves only in pass two.
        _content.Write("definitions/records.json", R"([
            {"Id": 11, "Asset": "EtherProductionStation", "Kind": "StationDefinition", "Labels": ["Definitions"],
             "Fields": {"DisplayName": "Ether Still", "ItemProduct": 21}},
            {"Id": 21, "Asset": "Water", "Kind": "ItemDefinition", "Labels": ["Definitions"], "Fields": {"DisplayName": "Water"}},
            {"Id": 22, "Asset": "OldWater", "Kind": "ItemDefinition", "Labels": ["Definitions"], "Fields": {"IsEnabled": false}},
            {"Id": 31, "Asset": "Mystery", "Kind": "NoSuchDefinition", "Labels": ["Definitions"], "Fields": {}},
            {"Id": 41, "Asset": "Ink", "Kind": "ItemDefinition", "Labels": ["Other"], "Fields": {}}
        ])");
        Platform::ContentFolder::SetOverride(_content.Path());
    }
    void TearDown() override { Platform::ContentFolder::Reset(); }

    TestSupport::PlatformSandbox _sandbox;
    TestSupport::TempFolder _content;
};

// Of the five records, 31 is skipped with a warning for its unknown kind and 41 is left out
// because it lacks the "Definitions" label. The disabled 22 is loaded all the same, since hiding
// it is left to the queries. The order is the one in the file.
TEST_F(DefinitionLibraryTest, LoadsTheContentInTwoPassesAndSkipsUnknownKinds) {
    Platform::LogCapture log;
    DefinitionLibrary* library = DefinitionLibrary::instance();
    ASSERT_NE(library, nullptr);
    std::vector<std::int64_t> ids;
    for (const auto& d : library->Definitions()) ids.push_back(d->InternalIdentifier);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{11, 21, 22}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "NoSuchDefinition"));

    auto station = library->GetDefinitionByName<StationDefinition>("EtherProductionStation");
    ASSERT_NE(station, nullptr);
    // The number 21 in the station's field has become a pointer to the very record the library
    // holds, not a copy.
    EXPECT_EQ(station->ItemProduct, library->GetDefinitionByID(21));
    // Loading the library also sets the resolver that saved references use, so both ways lead to
    // the same object.
    ASSERT_NE(Definitions::SavedReferences::Resolver(), nullptr);
    EXPECT_EQ(Definitions::SavedReferences::Resolver()->ResolveDefinition(21), library->GetDefinitionByID(21));
}

TEST_F(DefinitionLibraryTest, QueriesFollowTheEnabledRules) {
    DefinitionLibrary* library = DefinitionLibrary::instance();
    auto names = [](const auto& list) {
        std::vector<std::string> out;
        for (const auto& d : list) out.push_back(d->AssetName);
        return out;
    };
    EXPECT_EQ(names(library->GetAll<ItemDefinition>()), (std::vector<std::string>{"Water"}));
    // A filter passed by the caller replaces the enabled check instead of adding to it, which is
    // why "OldWater" appears here.
    EXPECT_EQ(names(library->GetAll<ItemDefinition>([](const auto&) { return true; })),
              (std::vector<std::string>{"Water", "OldWater"}));
    EXPECT_EQ(names(library->GetAll<CoreDefinition>()), (std::vector<std::string>{"EtherProductionStation", "Water"}));
    // Lookup by id ignores the enabled flag, so a disabled record can still be found by its
    // number. An unknown id gives null.
    ASSERT_NE(library->GetDefinitionByID(22), nullptr);
    EXPECT_EQ(library->GetDefinitionByID(22)->AssetName, "OldWater");
    EXPECT_EQ(library->GetDefinitionByID(99), nullptr);

    // A name lookup fails on a wrong kind, on different letter case and on a disabled record, with
    // null in all three cases. Asking for the base kind matches any derived one.
    EXPECT_EQ(library->GetDefinitionByName<StationDefinition>("Water"), nullptr);
    EXPECT_EQ(library->GetDefinitionByName<ItemDefinition>("water"), nullptr);
    EXPECT_EQ(library->GetDefinitionByName<ItemDefinition>("OldWater"), nullptr);
    EXPECT_NE(library->GetDefinitionByName<CoreDefinition>("Water"), nullptr);

    // The scripted 0 selects the first candidate, which makes the random pick repeatable. A kind
    // with no records gives null.
    Platform::Random::Script({0});
    EXPECT_EQ(library->GetRandomDefinition<ItemDefinition>()->AssetName, "Water");
    EXPECT_EQ(library->GetRandomDefinition<Definitions::TraitDefinition>(), nullptr);
}

// No scene provides the library here, so instance() makes a temporary one. Scene loads must not
// destroy it, or raw pointers held by callers would dangle and the content would have to be read
// again.
TEST_F(DefinitionLibraryTest, ATemporaryLibraryKeepsItsContentAcrossSceneLoads) {
    auto& scenes = Platform::Runtime::Current().Scenes();
    scenes.Register("Empty", [](Platform::Scene&) {});
    scenes.LoadScene("Empty");
    DefinitionLibrary* library = DefinitionLibrary::instance();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(DefinitionLibrary::isTemporaryInstance());

    for (int load = 0; load < 2; ++load) {
        scenes.LoadScene("Empty");
        // Stepping a frame after each load lets work put off until the next frame run before the
        // checks.
        Platform::Runtime::Current().StepFrame(1.0f / 60);
    }
    EXPECT_TRUE(library->IsAlive());
    ASSERT_EQ(DefinitionLibrary::instance(), library);
    EXPECT_NE(DefinitionLibrary::instance()->GetDefinitionByName<ItemDefinition>("Water"), nullptr);
}

// The pack stores only a name and looks it up on each call, so changing the name changes the
// reward at once. No name gives null. The station's name finds record 11, although it is not an
// item.
TEST_F(DefinitionLibraryTest, APackNamesItsRewardByAssetNameOverEveryKind) {
    IAPs::IAPPurchase pack;
    EXPECT_EQ(pack.RewardDefinition(), nullptr);
    pack.RewardDefinitionName = "EtherProductionStation";
    ASSERT_NE(pack.RewardDefinition(), nullptr);
    EXPECT_EQ(pack.RewardDefinition()->InternalIdentifier, 11);
    pack.RewardDefinitionName = "OldWater";
    EXPECT_EQ(pack.RewardDefinition(), nullptr) << "a disabled record is no reward";
}

TEST(LibraryContentTest, EveryShippedRecordLoadsWithItsKindAndFields) {
    TestSupport::PlatformSandbox sandbox;
    Platform::LogCapture log;
    DefinitionLibrary* library = DefinitionLibrary::instance();
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(library->Definitions().empty());
    // Bad records do not make the load fail, so the log is searched for the two messages that
    // would betray one.
    for (const auto& entry : log.Entries())
        EXPECT_FALSE(entry.Text.find("Unknown definition kind") != std::string::npos ||
                     entry.Text.find("could not be read") != std::string::npos)
            << entry.Text;
    EXPECT_NE(library->GetDefinitionByName<ItemDefinition>("Water"), nullptr);
    EXPECT_NE(library->GetDefinitionByName<StationDefinition>("EtherProductionStation"), nullptr);
}

// Two records are equal only when they are the same object. Both get identifier 5 so that a
// comparison by identifier would wrongly succeed.
TEST(CoreDefinitionTest, DefaultsAndIdentityEquality) {
    ItemDefinition a;
    EXPECT_TRUE(a.IsEnabled);
    EXPECT_EQ(a.RollWeight, 1);
    EXPECT_EQ(a.FlavourText, "NO DESCRIPTION FOUND!");

    ItemDefinition b;
    a.InternalIdentifier = b.InternalIdentifier = 5;
    StationDefinition station;
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(&b)) << "same identifier, different records";
    EXPECT_FALSE(a.Equals(static_cast<const CoreDefinition*>(nullptr)));
    EXPECT_TRUE(a.EqualsObject(&a));
    EXPECT_FALSE(a.EqualsObject(&station));
    EXPECT_FALSE(a.EqualsObject(nullptr));

    auto shared = std::make_shared<ItemDefinition>();
    auto other = std::make_shared<ItemDefinition>();
    // The set uses the library's own hash and equality. Adding the same object twice keeps one
    // entry, and two separate default records stay apart, hence a size of 2.
    std::unordered_set<std::shared_ptr<const CoreDefinition>, Definitions::CoreDefinitionHash,
                       Definitions::CoreDefinitionEqual>
        set{shared, other, shared};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(shared->GetHashCode(), shared->GetHashCode());
}

// While someone holds a sprite, a second load returns the same object.
TEST_F(DefinitionLibraryTest, SpritesAreCachedWhileAliveAndCurrencyIconsByType) {
    auto coin = SpriteLibrary::GetResourceSprite(Inventory::ResourceType::Currency);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Name, "Currency_Coin");
    EXPECT_EQ(SpriteLibrary::LoadSprite("Currency_Coin"), coin);
    EXPECT_EQ(SpriteLibrary::GetResourceSprite(Inventory::ResourceType::UnlockCurrency)->Name, "Currency_LevelUp");
    EXPECT_EQ(SpriteLibrary::GetResourceSprite(Inventory::ResourceType::PremiumCurrency)->Name, "Currency_Gem");
    EXPECT_EQ(SpriteLibrary::GetResourceSprite(Inventory::ResourceType::None), nullptr);
    // None is a known type without an icon and gives null, whereas a value outside the enumeration
    // throws.
    EXPECT_THROW(SpriteLibrary::GetResourceSprite(static_cast<Inventory::ResourceType>(9)), std::out_of_range);

    // Once nothing holds it the sprite is unloaded, and the next call loads it again.
    std::weak_ptr<const Platform::Sprite> watch = coin;
    // This drops the last owner. The watch expires only if the cache itself holds no owning
    // pointer.
    coin.reset();
    EXPECT_TRUE(watch.expired());
    auto again = SpriteLibrary::LoadSprite("Currency_Coin");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name, "Currency_Coin");
}

TEST(AssetReferenceTypeTest, AcceptsOnlyTheExactType) {
    struct Base {
        // The virtual destructor makes the type polymorphic, so the real type of an object can be
        // read through a base reference.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    AssetReferenceType<Base> reference("Templates/Chest");
    EXPECT_EQ(reference.AssetGuid(), "Templates/Chest");
    EXPECT_TRUE(reference.ValidateAsset(Base{}));
    EXPECT_FALSE(reference.ValidateAsset(Derived{}));
    // Binding to a const reference keeps the temporary alive. Its declared type is Base but the
    // object is a Derived, so refusing it shows that the real type is compared, not the declared
    // one.
    const Base& asBase = Derived{};
    EXPECT_FALSE(reference.ValidateAsset(asBase));
    EXPECT_FALSE(AssetReferenceType<Platform::Sprite>().RuntimeKeyIsValid());
}

}  // namespace
