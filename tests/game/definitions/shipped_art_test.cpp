#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/architecture/definition_library.h"
#include "game/architecture/sprite_library.h"
#include "game/definitions/equipment_definition.h"
#include "game/vocabulary/resource_type.h"
#include "platform/assets/asset_loader.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "tests/game/definitions/shipped_content.h"

namespace {

class ShippedArtTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Platform::Runtime::Reset();
        Platform::StaticResets::ResetAll();
    }
};

}  // namespace

// Every sprite a shipped record names (display sprites, talisman layers, cosmetic visuals, bonus
// icons) has a file or a recipe, as do the currency icons that labels show inline.
TEST_F(ShippedArtTest, EverySpriteTheContentNamesHasArt) {
    Platform::LogCapture capture;
    const auto& definitions = Architecture::Core::DefinitionLibrary::instance()->Definitions();
    EXPECT_FALSE(definitions.empty());
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.find("is missing"), std::string::npos) << line;

    // The inline icon of <sprite index=n> is the currency n + 1's own icon.
    const auto& inline_ = Platform::AssetLoader::Current().Manifest().TextSprites();
    using Inventory::ResourceType;
    const ResourceType currencies[] = {ResourceType::Currency, ResourceType::UnlockCurrency,
                                       ResourceType::PremiumCurrency};
    ASSERT_EQ(inline_.size(), 3u);
    for (std::size_t i = 0; i < inline_.size(); ++i) {
        auto icon = Architecture::Core::SpriteLibrary::GetResourceSprite(currencies[i]);
        EXPECT_EQ(inline_[i], icon->Name);
        EXPECT_FALSE(icon->IsPlaceholder) << icon->Name;
    }
}

// The scene builders and templates name their art in the code: every sprite name written there
// (given to a sprite setter or look-up, or kept in a sprite constant) has a file or a recipe.
TEST_F(ShippedArtTest, EverySpriteTheCodeNamesHasArt) {
    namespace fs = std::filesystem;
    const fs::path sources = fs::path(IDLE_CONTENT_DIR).parent_path() / "game";
    // SetSprite("X"), GetSprite("X"), LoadSprite("X"), MorningSprite = "X", XP_SPRITE = "X".
    const std::regex named(R"re(((Set|Get|Load)Sprite\s*\(|\w+Sprite\s*=|\w+_SPRITE\w*\s*=)\s*"([A-Za-z0-9_ .-]+)")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), named), end; it != end; ++it) names.insert((*it)[3]);
    }
    for (const char* used : {"Currency_Coin", "Currency_XP", "LevelUpGlow", "Beetle"})
        EXPECT_TRUE(names.count(used)) << used;
    auto& loader = Platform::AssetLoader::Current();
    for (const auto& name : names) EXPECT_TRUE(loader.HasSpriteArt(name)) << name;
}

// A worn cosmetic is the item itself on the creature, never its shop tile: its art is another
// sprite than the tile's, with no backdrop or one of its own making.
TEST_F(ShippedArtTest, EveryCosmeticIsWornAsTheItemNotItsTile) {
    const RecordTests::ShippedContent content;
    const auto& manifest = Platform::AssetLoader::Current().Manifest();
    const auto cosmetics = content.All<Definitions::EquipmentDefinition>();
    ASSERT_FALSE(cosmetics.empty());
    for (const auto& cosmetic : cosmetics) {
        SCOPED_TRACE(cosmetic->AssetName);
        ASSERT_TRUE(cosmetic->DisplaySprite);
        const auto* tile = manifest.Find(cosmetic->DisplaySprite->Name);
        const auto* worn = manifest.Find(cosmetic->WorldDisplay);
        ASSERT_TRUE(tile && worn) << cosmetic->WorldDisplay;
        EXPECT_NE(cosmetic->WorldDisplay, cosmetic->DisplaySprite->Name);
        EXPECT_TRUE(worn->Recipe.Shape == Platform::SpriteShape::None || worn->Recipe.Fill != tile->Recipe.Fill);
    }
}
