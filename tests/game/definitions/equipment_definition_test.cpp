/*
 * Checks how an equipment record turns its WorldDisplay name into something to show: a registered
 * template, a sprite, or an empty visual. The tests prepare the shared asset loader and content
 * folder, then ask for the visual through one helper and look at which part is filled and what was
 * logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/definitions/equipment_definition.h"
#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/persistence/temp_folder.h"
#include "tests/game/definitions/record_fixture.h"

using Definitions::EquipmentDefinition;

namespace {

class EquipmentDefinitionTest : public RecordTests::RecordTest {
protected:
    // The task has to be complete on return, since the result is read at once without waiting.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    static EquipmentDefinition::WorldVisual Visual(const std::string& display) {
        EquipmentDefinition hat;
        hat.DisplayName = "Kitten Hat";
        hat.WorldDisplay = display;
        auto task = hat.GetWorldVisual();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

}  // namespace

TEST_F(EquipmentDefinitionTest, WorldVisualIsTheTemplateOrElseTheSprite) {
    // The factory can return null because the test looks only at the template's key.
    Platform::AssetLoader::Current().RegisterTemplate(
        "Cosmetic_HatFigure", [](Platform::GameObject*) { return static_cast<Platform::GameObject*>(nullptr); });
    Platform::LogCapture capture;

    const auto figure = Visual("Cosmetic_HatFigure");
    ASSERT_TRUE(figure.Template);
    EXPECT_EQ(figure.Template->Key, "Cosmetic_HatFigure");
    EXPECT_FALSE(figure.Sprite);

    // No file: the placeholder carries the name, so the cosmetic still shows.
    const auto sprite = Visual("Cosmetic_TopKittenHat");
    ASSERT_TRUE(sprite.Sprite);
    EXPECT_EQ(sprite.Sprite->Name, "Cosmetic_TopKittenHat");
    EXPECT_FALSE(sprite.Template);
    EXPECT_FALSE(capture.Contains(Platform::LogLevel::Error, "Failed to get"));
}

TEST_F(EquipmentDefinitionTest, AKeyOfAnotherKindOfAssetGivesNoVisual) {
    TestSupport::TempFolder content;
    content.Write(
        "definitions/records.json",
        R"([{"Id": 7, "Asset": "WizardHat", "Kind": "EquipmentDefinition", "Labels": ["Definitions"], "Fields": {}}])");
    Platform::ContentFolder::SetOverride(content.Path());
    Platform::AssetLoader::Reset();
    // Registered after the reset, so that the scene belongs to the loader the lookups below will
    // use.
    Platform::AssetLoader::Current().RegisterScene("MainScene", [](Platform::Scene&) {});
    // Both names exist, one as a scene and one as a record, so neither may fall through to a
    // placeholder sprite.
    for (const std::string display : {"MainScene", "WizardHat"}) {
        const auto visual = Visual(display);
        EXPECT_TRUE(visual.IsEmpty()) << display;
    }
    EXPECT_TRUE(Visual("Cosmetic_WizardHat").Sprite) << "a sprite name still shows, as a placeholder if need be";
    // Lifts the override while the temporary folder still exists.
    Platform::ContentFolder::Reset();
}

TEST_F(EquipmentDefinitionTest, AVisualThatCannotBeLocatedIsNullAndLogged) {
    // An empty name and a path leading out of the folder both end in an empty visual. The logged
    // error carries the DisplayName that the helper sets, not the failing name.
    for (const std::string display : {"", "../secrets"}) {
        Platform::LogCapture capture;
        const auto visual = Visual(display);
        EXPECT_TRUE(visual.IsEmpty()) << display;
        EXPECT_TRUE(
            capture.Contains(Platform::LogLevel::Error, "Failed to get world visual list components for Kitten Hat"))
            << display;
    }
}
