/*
 * Runs the content check over the shipped records and over altered sets, and compares the lines it
 * reports, in order, with exact text. Sets are altered in memory, by dropping or adding records,
 * or on disk, through a temporary content folder from which the records are then loaded. Run
 * returns the findings, while Require turns them into an exception. The content folder override is
 * shared state, so it must be in force before loading and lifted afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/definitions/content_check.h"
#include "game/definitions/creature_definition.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/equipment_definition.h"
#include "game/definitions/item_definition.h"
#include "game/definitions/station_definition.h"
#include "game/definitions/trait_definition.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/content_folder.h"
#include "tests/game/definitions/record_fixture.h"
#include "tests/game/definitions/shipped_content.h"

using namespace Definitions;

namespace {

class ContentCheckTest : public RecordTests::RecordTest {};

// Filters by asset name into a new list and leaves the input as it was. The kept records are the
// same shared objects, so references they hold, even to the record left out, stay intact.
std::vector<std::shared_ptr<CoreDefinition>> Without(const std::vector<std::shared_ptr<CoreDefinition>>& records,
                                                     const std::string& asset) {
    std::vector<std::shared_ptr<CoreDefinition>> kept;
    for (const auto& record : records)
        if (record->AssetName != asset) kept.push_back(record);
    return kept;
}

// A copy of the shipped definitions and art in a temporary content folder, with chosen records left out.
class EditedContent {
public:
    // Copies the sprites whole and rewrites each .json file under its own name, so the load order,
    // which follows file names, stays the same. A record without an Asset field reads as an empty
    // name and is kept unless the set holds an empty name.
    explicit EditedContent(const std::set<std::string>& removedAssets) {
        namespace fs = std::filesystem;
        std::random_device device;
        _root = fs::temp_directory_path() / ("idle-content-" + std::to_string(device()));
        fs::create_directories(_root / "definitions");
        fs::copy(Platform::ContentFolder::FullPath("sprites"), _root / "sprites", fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(Platform::ContentFolder::FullPath("definitions"))) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            auto records = Platform::Json::parse(in);
            Platform::Json kept = Platform::Json::array();
            for (auto& record : records)
                if (!removedAssets.count(record.value("Asset", std::string()))) kept.push_back(record);
            std::ofstream(_root / "definitions" / entry.path().filename()) << kept.dump(2);
        }
        // The switch comes last: the FullPath calls above must still point at the shipped content.
        Platform::ContentFolder::SetOverride(_root.string());
    }
    // Lifts the override before the files go. The error_code form of remove_all reports failure
    // through its argument, so a file that cannot be deleted does not throw out of the destructor.
    ~EditedContent() {
        Platform::ContentFolder::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would share the folder, and the first one destroyed would delete it for both.
    EditedContent(const EditedContent&) = delete;
    EditedContent& operator=(const EditedContent&) = delete;

private:
    std::filesystem::path _root;
};

}  // namespace

TEST_F(ContentCheckTest, ShippedContentPasses) {
    const RecordTests::ShippedContent content;
    // Stops here when nothing was loaded, so that a loading problem is not reported as a long list
    // of missing records.
    ASSERT_FALSE(content.Records.empty());
    const auto result = ContentCheck::Run(content.Records);
    EXPECT_TRUE(result.Passed()) << result.Message();
    EXPECT_EQ(result.Message(), "Content check passed.");
    EXPECT_NO_THROW(ContentCheck::Require(content.Records));
}

TEST_F(ContentCheckTest, NamesEachRemovedRequiredRecord) {
    const RecordTests::ShippedContent content;
    struct Case {
        std::string Asset;
        std::string Line;
    };
    const std::vector<Case> cases = {
        {"WorkshopSettings", "missing WorkshopDefinition \"WorkshopSettings\""},
        {"Water", "missing ItemDefinition \"Water\""},
        {"EtherProductionStation", "missing StationDefinition \"EtherProductionStation\""},
        {"CauldronStation", "missing StationDefinition \"CauldronStation\""},
        {"LilyPlant", "missing CreatureDefinition \"LilyPlant\""},
        {"TopKittenHat", "missing EquipmentDefinition \"TopKittenHat\""},
    };
    for (const auto& c : cases) {
        const auto result = ContentCheck::Run(Without(content.Records, c.Asset));
        // Comparing the whole list proves that one removal gives one line. Taking a record out of
        // memory does not disturb the records that refer to it, unlike removing it from the files.
        EXPECT_EQ(result.Missing, std::vector<std::string>{c.Line}) << c.Asset;
        EXPECT_NE(result.Message().find("Content check failed:\n- " + c.Line), std::string::npos);
        try {
            ContentCheck::Require(Without(content.Records, c.Asset));
            ADD_FAILURE() << "passed without " << c.Asset;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Line), std::string::npos);
        }
    }
}

TEST_F(ContentCheckTest, DisabledOrWrongKindRecordsDoNotCount) {
    RecordTests::MapResolver resolver;
    auto water = resolver.Add<ItemDefinition>(1, "Water");
    // The name fits a required station but the kind does not, so CauldronStation is still expected
    // as missing.
    resolver.Add<ItemDefinition>(2, "CauldronStation");
    auto lily = resolver.Add<CreatureDefinition>(3, "LilyPlant");
    // LilyPlant still meets the requirement for its own name, so no line names it; it just no
    // longer counts as a creature that can drop randomly.
    lily->CanDropRandomly = false;
    water->IsEnabled = false;
    std::vector<std::shared_ptr<CoreDefinition>> records;
    for (const auto& [id, record] : resolver.Records) records.push_back(record);
    const auto result = ContentCheck::Run(records);
    const std::vector<std::string> expected = {
        "missing WorkshopDefinition \"WorkshopSettings\"",
        "missing ItemDefinition \"Water\"",
        "missing StationDefinition \"EtherProductionStation\"",
        "missing StationDefinition \"CauldronStation\"",
        "missing EquipmentDefinition \"TopKittenHat\"",
        "missing an enabled CreatureDefinition with CanDropRandomly",
        "missing an enabled TraitDefinition",
    };
    EXPECT_EQ(result.Missing, expected);
}

TEST_F(ContentCheckTest, NamesMissingTemplatesWhenAskedTo) {
    const RecordTests::ShippedContent content;
    std::set<std::string> keys;
    for (const auto& station : content.All<StationDefinition>()) {
        keys.insert(station->WorldObject);
        keys.insert(station->CanvasUIPrefab);
    }
    for (const auto& decoration : content.All<DecorationDefinition>()) {
        keys.insert(decoration->WorldObject);
        if (!decoration->ParticleEffectPrefab.empty()) keys.insert(decoration->ParticleEffectPrefab);
    }
    for (const auto& creature : content.All<CreatureDefinition>()) keys.insert(creature->WorldObject);
    // Captures the set by reference, so the erasures further down change what this same function
    // answers.
    auto lookup = [&keys](const std::string& key) { return keys.count(key) > 0; };
    EXPECT_TRUE(ContentCheck::Run(content.Records, lookup).Passed());

    keys.erase("Creature_LilyPlant");
    keys.erase("Particles_Fireflies");
    const auto result = ContentCheck::Run(content.Records, lookup);
    const std::vector<std::string> expected = {
        // Content files load in name order: creatures before decorations.
        "missing template \"Creature_LilyPlant\" (world object of CreatureDefinition \"LilyPlant\")",
        "missing template \"Particles_Fireflies\" (particle effect of DecorationDefinition \"ForestBackground\")",
    };
    EXPECT_EQ(result.Missing, expected);
}

TEST_F(ContentCheckTest, ARecordRemovedFromTheFilesIsNamed) {
    // Must stand before content, so that loading reads the edited folder. Locals are destroyed in
    // reverse order, so the override outlasts the records.
    const EditedContent edited({"Water", "LilyPlant"});
    const RecordTests::ShippedContent content(true);
    // Records that pointed at the removed ones cannot be read either; the loader drops them.
    EXPECT_FALSE(content.Errors.empty());
    const auto result = ContentCheck::Run(content.Records);
    // Two records were removed but three lines are expected: EtherProductionStation is still in
    // the files, yet the loader drops it because it refers to a removed record.
    const std::vector<std::string> expected = {
        "missing ItemDefinition \"Water\"",
        "missing StationDefinition \"EtherProductionStation\"",
        "missing CreatureDefinition \"LilyPlant\"",
    };
    EXPECT_EQ(result.Missing, expected);
}

TEST_F(ContentCheckTest, NamesEverySpriteARecordNamesWithoutArt) {
    const RecordTests::ShippedContent content;
    auto records = content.Records;
    auto item = std::make_shared<ItemDefinition>();
    item->AssetName = "OddTwig";
    item->DisplaySprite = Platform::AssetLoader::MakePlaceholder("Item_OddTwig");
    // The first layer comes from the loader and is not expected in the result; the second is a
    // placeholder and is.
    item->TalismanImages = {Platform::AssetLoader::Current().GetSprite("Talisman_Twine_0"),
                            Platform::AssetLoader::MakePlaceholder("Talisman_OddTwig_1")};
    records.push_back(item);
    auto hidden = std::make_shared<ItemDefinition>();
    hidden->AssetName = "UnusedTwig";
    // A disabled record may name a sprite without art, so UnusedTwig gives no line.
    hidden->IsEnabled = false;
    hidden->DisplaySprite = Platform::AssetLoader::MakePlaceholder("Item_UnusedTwig");
    records.push_back(hidden);
    const std::vector<std::string> expected = {
        "missing sprite \"Item_OddTwig\" (display sprite of \"OddTwig\")",
        "missing sprite \"Talisman_OddTwig_1\" (talisman layer of \"OddTwig\")",
    };
    EXPECT_EQ(ContentCheck::Run(records).Missing, expected);
}
