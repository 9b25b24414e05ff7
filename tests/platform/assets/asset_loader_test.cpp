/*
 * Runs the asset loader against a temporary content folder that a test fills before it asks for
 * anything, and checks both the results and the log. Definitions are JSON records gathered by
 * label from several files; sprites come from PNG files or from drawing recipes in manifests;
 * templates and scenes are functions registered under a key. Bad input is expected to cost one
 * record, file or picture and leave a log line, while the rest still loads. Loads that return a
 * task are finished at once, except that the scene test steps a frame first.
 */
#include "platform/assets/asset_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/runtime.h"

using namespace Platform;

namespace {

// A 2x1 RGBA image: opaque red, then half-transparent blue.
const unsigned char TWO_PIXELS_PNG[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class AssetLoaderTest : public ::testing::Test {
protected:
    // Has to happen before a test asks the loader for content, since this is what points it at the
    // temporary folder.
    void SetUp() override { ContentFolder::SetOverride(content.Path()); }

    // Keeps the order of the records, so comparing the result checks order as well as content.
    std::vector<std::int64_t> Ids(const std::vector<DefinitionRecord>& records) {
        std::vector<std::int64_t> ids;
        for (const auto& r : records) ids.push_back(r.Id);
        return ids;
    }

    // Members are built in the order declared and destroyed in reverse, so the sandbox is in place
    // before the folder is made and before the current loader is looked up, and it goes last.
    TestSupport::PlatformSandbox sandbox;
    TestSupport::TempFolder content;
    AssetLoader& loader = AssetLoader::Current();
};

}  // namespace

TEST_F(AssetLoaderTest, DefinitionsByLabelComeRawInFileOrder) {
    // Written before the "a_" file on purpose: the expected order, with the creature first, can
    // then come from the file names and not from the order of writing.
    content.Write("definitions/b_stations.json", R"([
        {"Id": 30, "Asset": "EtherProductionStation", "Kind": "StationDefinition", "Labels": ["Definitions", "Stations"],
         "Fields": {"DisplayName": "Ether Still", "Upgrades": [1, 2]}},
        {"Id": 31, "Asset": "SecretStation", "Kind": "SomeKindNobodyKnows", "Labels": ["Definitions"]}
    ])");
    // This Id is 2 to the 53rd plus 1, which a double cannot hold; read as one it would become
    // 9007199254740992. It checks that Ids stay integers all the way.
    content.Write("definitions/a_creatures.json", R"([
        {"Id": 9007199254740993, "Asset": "Cat", "Kind": "CreatureDefinition", "Labels": ["Definitions"], "Fields": {}}
    ])");
    // Must be passed over by its extension; its text is not JSON.
    content.Write("definitions/notes.txt", "not a definition file");

    const auto all = loader.DefinitionsByLabel("Definitions");
    EXPECT_EQ(Ids(all), (std::vector<std::int64_t>{9007199254740993, 30, 31}));
    const auto& station = all[1];
    EXPECT_EQ(station.Asset, "EtherProductionStation");
    EXPECT_EQ(station.Kind, "StationDefinition");
    EXPECT_EQ(station.Labels, (std::vector<std::string>{"Definitions", "Stations"}));
    EXPECT_EQ(*station.Fields, (Json{{"DisplayName", "Ether Still"}, {"Upgrades", {1, 2}}}));
    EXPECT_EQ(station.SourceFile, "b_stations.json");
    EXPECT_EQ(all[2].Kind, "SomeKindNobodyKnows");  // kinds are the game's to judge
    // Record 31 gives no "Fields" and gets an empty object, so a reader can dereference the
    // pointer without a check.
    EXPECT_EQ(*all[2].Fields, Json::object());

    EXPECT_EQ(Ids(loader.DefinitionsByLabel("Stations")), (std::vector<std::int64_t>{30}));
    // A label nobody carries is a warning with an empty result, not an error.
    LogCapture log;
    EXPECT_TRUE(loader.DefinitionsByLabel("Nothing").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No definition records carry the label 'Nothing'"));
}

// The parsed fields are dropped once the definitions are made, and come back if asked for again.
TEST_F(AssetLoaderTest, ReleasedFieldsAreFreedAndReadAgainWhenAskedFor) {
    content.Write("definitions/a.json", R"([{"Id": 1, "Kind": "A", "Labels": ["L"], "Fields": {"Size": 3}}])");
    // The returned records die at the end of this statement and a weak pointer owns nothing, so
    // fields that are still there on the next line are held by the loader itself.
    std::weak_ptr<const Json> fields = loader.DefinitionsByLabel("L").front().Fields;
    ASSERT_FALSE(fields.expired());
    // Drops the last owner, which is why the weak pointer expires. It would not if a record were
    // still held somewhere.
    loader.ReleaseDefinitionFields();
    EXPECT_TRUE(fields.expired());
    const auto again = loader.DefinitionsByLabel("L");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(*again.front().Fields, (Json{{"Size", 3}}));
}

TEST_F(AssetLoaderTest, DamagedRecordsAndFilesAreLoggedAndSkipped) {
    // The array is cut off, so the whole file is refused, including its well-formed first record
    // with Id 1.
    content.Write("definitions/broken.json", R"([{"Id": 1, "Kind": "A", "Labels": ["L"]}, )");
    // The record is fine, but the file must hold an array at its top level.
    content.Write("definitions/object.json", R"({"Id": 2, "Kind": "A", "Labels": ["L"]})");
    // Log lines count records from 0: Id 3 is record 0, the text Id "4" is record 1 and the bare
    // 17 is record 6. The second record with Id 3 loses to the first and is reported by its asset
    // name.
    content.Write("definitions/records.json", R"([
        {"Id": 3, "Kind": "A", "Labels": ["L"]},
        {"Id": "4", "Kind": "A", "Labels": ["L"]},
        {"Id": 5, "Labels": ["L"]},
        {"Id": 6, "Kind": "A", "Labels": "L"},
        {"Id": 7, "Kind": "A", "Labels": ["L"], "Fields": [1]},
        {"Id": 3, "Asset": "Twin", "Kind": "A", "Labels": ["L"]},
        17
    ])");
    // Must start before the lookup, because reading the files is what writes the lines.
    LogCapture log;
    EXPECT_EQ(Ids(loader.DefinitionsByLabel("L")), (std::vector<std::int64_t>{3}));
    const std::vector<std::string> expected = {
        "Definition file 'broken.json' skipped",
        "Definition file 'object.json' skipped",
        "'records.json' record 1 skipped: \"Id\" must be an integer",
        "'records.json' record 2 skipped: \"Kind\" must be a text",
        "'records.json' record 3 skipped: \"Labels\" must be an array of texts",
        "'records.json' record 4 skipped: \"Fields\" must be an object",
        "Definition 'Twin' in 'records.json' skipped: Id 3 is already taken",
        "'records.json' record 6 skipped: not an object",
    };
    for (const auto& line : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
}

TEST_F(AssetLoaderTest, DefinitionLoadsCompleteAtOnce) {
    content.Write("definitions/a.json", R"([{"Id": 1, "Kind": "A", "Labels": ["L"]}])");
    auto task = loader.LoadDefinitionsByLabel("L");
    // No frame is stepped in between: the result is there when the call returns.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(Ids(task.Result()), (std::vector<std::int64_t>{1}));
}

TEST_F(AssetLoaderTest, SpritesComeFromFilesOrRecipesAndNothingIsDecoded) {
    // The length is passed because the image holds zero bytes; a string built from the pointer
    // alone would end at the first one.
    content.Write("sprites/Gem.png", std::string(reinterpret_cast<const char*>(TWO_PIXELS_PNG), sizeof TWO_PIXELS_PNG));
    content.Write("sprites/Framed.png",
                  std::string(reinterpret_cast<const char*>(TWO_PIXELS_PNG), sizeof TWO_PIXELS_PNG));
    // The outer "PixelsPerUnit" is the default for entries that give none: Frog gets 64 while
    // Panel sets its own 100. A single "Size" number means a square, and a pair means width and
    // height.
    content.Write("sprites/art.json", R"({
        "PixelsPerUnit": 64,
        "Sprites": {
            "Frog": {"Glyph": "\ud83d\udc38", "Shape": "circle", "Color": "#336699", "Outline": "#00000080", "Size": 96},
            "Panel": {"Shape": "rounded", "Color": "#FFFFFF", "Size": [200, 80], "Border": 24, "PixelsPerUnit": 100},
            "Framed": {"Border": 1}
        }
    })");
    LogCapture log;
    auto gem = loader.GetSprite("Gem");
    EXPECT_FALSE(gem->IsPlaceholder);
    EXPECT_EQ(gem->Name, "Gem");
    // The size is known although no pixels were decoded.
    EXPECT_EQ(std::make_pair(gem->Width, gem->Height), std::make_pair(2, 1));
    EXPECT_EQ(gem->SourceFile, ContentFolder::FullPath("sprites/Gem.png"));
    EXPECT_TRUE(gem->Rgba.empty());  // the window decodes when it draws
    EXPECT_FALSE(gem->Recipe);
    EXPECT_EQ(loader.GetSprite("Gem"), gem);  // one object per name

    auto frog = loader.GetSprite("Frog");
    ASSERT_TRUE(frog->Recipe);
    // The manifest writes the glyph as a surrogate pair, d83d and dc38, which stands for U+1F438;
    // read in, it must be that character's four UTF-8 bytes.
    EXPECT_EQ(frog->Recipe->Glyph, "\xF0\x9F\x90\xB8");
    EXPECT_EQ(frog->Recipe->Shape, SpriteShape::Circle);
    // 0x33, 0x66 and 0x99 are 51, 102 and 153, which over 255 give 0.2, 0.4 and 0.6. Without alpha
    // digits the colour is opaque.
    EXPECT_EQ(frog->Recipe->Fill, (Color{0.2f, 0.4f, 0.6f, 1}));
    ASSERT_TRUE(frog->Recipe->Outline);
    // The fourth pair of digits is the alpha: 0x80 is 128, just over a half.
    EXPECT_NEAR(frog->Recipe->Outline->a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(std::make_pair(frog->Width, frog->Height), std::make_pair(96, 96));
    EXPECT_EQ(frog->PixelsPerUnit, 64);
    EXPECT_TRUE(frog->SourceFile.empty());

    auto panel = loader.GetSprite("Panel");
    EXPECT_EQ(std::make_pair(panel->Width, panel->Height), std::make_pair(200, 80));
    EXPECT_EQ(panel->Border, 24);
    EXPECT_EQ(panel->PixelsPerUnit, 100);
    EXPECT_FALSE(panel->Recipe->Outline);

    // An entry without art only describes the file of the same name.
    auto framed = loader.GetSprite("Framed");
    EXPECT_FALSE(framed->Recipe);
    EXPECT_EQ(framed->Border, 1);
    // The width comes from the PNG and the border from the manifest entry.
    EXPECT_EQ(framed->Width, 2);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(loader.HasSpriteArt("Frog"));
    EXPECT_FALSE(loader.HasSpriteArt("Toad"));
}

TEST_F(AssetLoaderTest, DamagedSpriteManifestEntriesAreLoggedAndSkipped) {
    // "Good" is the one entry that should survive; the others break one rule apiece. A member the
    // reader does not know is refused too, so a misspelt name does not go unnoticed.
    content.Write("sprites/a.json", R"({"TextSprites": ["Coin", "Gem"], "Sprites": {
        "Good": {"Shape": "square"},
        "BadShape": {"Shape": "star"},
        "BadColour": {"Color": "red", "Shape": "circle"},
        "BadSize": {"Size": 0, "Shape": "circle"},
        "BadMember": {"Shape": "circle", "Sparkle": true},
        "BadScale": {"Glyph": "x", "GlyphScale": 2},
        "NotAnObject": 5
    }})");
    // Both parts clash with a.json: the text sprite list and "Good" are already given, so neither
    // replaces what came first.
    content.Write("sprites/b.json", R"({"TextSprites": ["Other"], "Sprites": {"Good": {"Shape": "circle"}}})");
    content.Write("sprites/c.json", R"([1, 2])");
    LogCapture log;
    const SpriteManifest& manifest = loader.Manifest();
    EXPECT_EQ(manifest.Entries().size(), 1u);
    EXPECT_EQ(manifest.Find("Good")->Recipe.Shape, SpriteShape::Square);  // the first file wins
    EXPECT_EQ(manifest.TextSprites(), (std::vector<std::string>{"Coin", "Gem"}));
    // Some of these stop in the middle of a message, so they pin the sprite, file and member
    // without the full wording.
    const std::vector<std::string> expected = {
        "Sprite 'BadShape' in 'a.json' skipped: \"Shape\" must be",
        "Sprite 'BadColour' in 'a.json' skipped: \"Color\" must be a colour",
        "Sprite 'BadSize' in 'a.json' skipped: \"Size\" must be",
        "Sprite 'BadMember' in 'a.json' skipped: unknown member \"Sparkle\"",
        "Sprite 'BadScale' in 'a.json' skipped: \"GlyphScale\"",
        "Sprite 'NotAnObject' in 'a.json' skipped: an entry must be an object",
        "Sprite 'Good' in 'b.json' skipped: it is already given",
        "Sprite manifest 'b.json': \"TextSprites\" are already given",
        "Sprite manifest 'c.json' skipped: it must be a JSON object",
    };
    for (const auto& line : expected) EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
}

TEST_F(AssetLoaderTest, AMissingOrUnsafeSpriteIsALabelledPlaceholderLoggedOnce) {
    // The file is there under the right name, but its content is no image, so it must count as
    // missing.
    content.Write("sprites/Broken.png", "not a png");
    // A valid image just above the sprites folder. "../outside" would find it if names could climb
    // out, and the result would then not be a placeholder.
    content.Write("outside.png", std::string(reinterpret_cast<const char*>(TWO_PIXELS_PNG), sizeof TWO_PIXELS_PNG));
    for (const std::string name : {"Missing", "Broken", "../outside", ""}) {
        SCOPED_TRACE(name);
        LogCapture log;
        auto first = loader.GetSprite(name);
        // The second request is there to show that the log line is not written again.
        auto second = loader.GetSprite(name);
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(first->IsPlaceholder);
        EXPECT_EQ(first->Name, name);
        EXPECT_GT(first->Width, 0);
        // Unlike a sprite from a file, a placeholder carries its pixels, at four bytes each.
        EXPECT_EQ(first->Rgba.size(), static_cast<std::size_t>(first->Width * first->Height * 4));
        // Counted by hand because a plain search would not notice a repeated line.
        int lines = 0;
        for (const auto& line : log.Lines())
            if (line.find("Sprite '" + name + "' is missing, drawing a placeholder") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(AssetLoaderTest, ASpriteIsForgottenWhenItsLastHandleIsReleased) {
    content.Write("sprites/Gem.png", std::string(reinterpret_cast<const char*>(TWO_PIXELS_PNG), sizeof TWO_PIXELS_PNG));
    auto first = loader.LoadSprite("Gem");
    auto second = loader.LoadSprite("Gem");
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    auto a = first.Result();
    auto b = second.Result();
    // This is the sprite itself, not a handle, so it does not count towards keeping the name
    // loaded.
    auto kept = a.Get();
    EXPECT_EQ(a.Get(), b.Get());
    // One of two handles goes; the sprite must stay loaded for the other.
    a.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_TRUE(loader.IsSpriteLoaded("Gem"));
    b.Release();
    // The loader forgets the sprite; an object that took the pointer still has it.
    first = {};
    second = {};
    EXPECT_FALSE(loader.IsSpriteLoaded("Gem"));
    EXPECT_EQ(kept->Width, 2);
}

TEST_F(AssetLoaderTest, TemplatesBuildFreshCopiesByKey) {
    // The function makes a new object at every call, so two instances under one parent must
    // differ.
    loader.RegisterTemplate("Pickup", [](GameObject* parent) { return GameObject::Create("Pickup", parent); });
    EXPECT_TRUE(loader.HasTemplate("Pickup"));
    auto task = loader.LoadTemplate("Pickup");
    ASSERT_TRUE(task.IsCompleted());
    auto handle = task.Result();
    ASSERT_TRUE(handle.IsValid());
    auto* parent = GameObject::Create("World");
    auto* one = handle->Instantiate(parent);
    auto* two = handle->Instantiate(parent);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->Name, "Pickup");

    LogCapture log;
    // An unknown key still gives a task with a result, but its handle is invalid, so callers have
    // to test the handle.
    EXPECT_FALSE(loader.LoadTemplate("Nope").Result().IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No template is registered under the key 'Nope'"));
}

TEST_F(AssetLoaderTest, ScenesLoadByKeyEvenIntoAFreshRuntime) {
    int built = 0;
    loader.RegisterScene("MainScene", [&](Scene&) {
        ++built;
        GameObject::Create("Root");
    });
    // Comes after the registration on purpose: scenes belong to the loader and must outlast the
    // runtime they were registered under.
    Runtime::Reset();
    EXPECT_TRUE(loader.HasScene("MainScene"));
    auto task = loader.LoadScene("MainScene");
    // The scene load is given one frame before the task is checked.
    Runtime::Current().StepFrame(0.016f);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->Name(), "MainScene");
    // The builder must run exactly once for one load; a second run would double the scene's
    // objects.
    EXPECT_EQ(built, 1);
}
