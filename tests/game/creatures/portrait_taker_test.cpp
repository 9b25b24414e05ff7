// The portrait tool: file names made safe, one file per species written once, failures logged.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "game/creatures/portrait_taker.h"
#include "game/scenes/creature_figure_templates.h"
#include "game/support/floor_fixture.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"

namespace {

namespace fs = std::filesystem;

// Separators and unsafe characters become underscores and leading dots are dropped, so
// "../../etc/passwd" turns into ".._.._etc_passwd" and then "_.._etc_passwd". A name with nothing
// left becomes "Unnamed". Replacement works byte by byte: the two UTF-8 bytes of the umlaut give
// two underscores.
TEST(PortraitFileName, IsCleanedOfSeparatorsAndUnsafeCharacters) {
    struct Case {
        const char* DisplayName;
        const char* Clean;
    };
    const Case cases[] = {
        {"Lily", "Lily"},
        {"Carrot Scout", "Carrot Scout"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"a/b\\c", "a_b_c"},
        {"..", "Unnamed"},
        {"", "Unnamed"},
        {".hidden", "hidden"},
        {"Tab\there", "Tab_here"},
        {"Näme", "N__me"},
    };
    for (const auto& c : cases) EXPECT_EQ(PortraitTaker::CleanFileName(c.DisplayName), c.Clean) << c.DisplayName;
    // Long names are cut to 100 characters.
    EXPECT_EQ(PortraitTaker::CleanFileName(std::string(300, 'x')).size(), 100u);
}

class PortraitToolTest : public TestSupport::FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        _species->DisplayName = "Lily";
        _species->WorldObject = "Figure_Lily";
        auto sneaky = Add<Definitions::CreatureDefinition>(301, "Sneaky");
        sneaky->DisplayName = "../Sneaky";
        // Both species use the same figure, so registering the template for the first one serves
        // both.
        sneaky->WorldObject = "Figure_Lily";
        Start();
        Scenes::RegisterCreatureFigureTemplates({_species});
    }

    // Root and camera are siblings under the stage, and the camera is confined to what hangs below
    // Root. The clear background keeps the area around the figure transparent.
    PortraitTaker* MakeTool(const std::string& folder) {
        auto* stage = Platform::GameObject::Create("Stage");
        auto* root = Platform::GameObject::Create("Root", stage);
        auto* camera = Platform::GameObject::Create("Camera", stage)->AddComponent<Platform::Camera>();
        camera->IsMain = false;
        camera->Background = Platform::Color::Clear();
        camera->TargetTexture = std::make_shared<Platform::Texture2D>(64, 64);
        camera->CullingRoot = root;
        auto* tool = stage->AddComponent<PortraitTaker>();
        tool->Root = root;
        tool->Camera = camera;
        tool->DataFolder = folder;
        return tool;
    }

    // The deadline turns a tool that never finishes into a failed assertion instead of a hanging
    // test run. That assertion leaves only this helper, not the test that called it.
    void Run(PortraitTaker* tool) {
        tool->TakeScreenshots();
        // The files are written on a background thread: frames go on until it is done.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (tool->IsRunning() && std::chrono::steady_clock::now() < giveUp) {
            Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(tool->IsRunning());
    }
};

TEST_F(PortraitToolTest, WritesOnePortraitPerSpeciesInsideItsFolderAndOnlyOnce) {
    auto* tool = MakeTool(_folder.string());
    Run(tool);
    const fs::path portraits = _folder / "Graphics" / "Creatures" / "Portraits";
    EXPECT_TRUE(fs::exists(portraits / "Lily_FallbackPortrait.png"));
    EXPECT_TRUE(fs::exists(portraits / "_Sneaky_FallbackPortrait.png"));
    // This is where the second species' file would land if the "../" in its name took effect.
    EXPECT_FALSE(fs::exists(_folder / "Graphics" / "Creatures" / "Sneaky_FallbackPortrait.png"));
    EXPECT_EQ(tool->Written().size(), 2u);
    EXPECT_TRUE(tool->Failed().empty());
    // The figure of the last species stays on the tool's stage.
    EXPECT_NE(tool->obj.Get(), nullptr);

    // The files now exist, so the second run skips both species. Empty lists also show that they
    // describe the latest run and do not accumulate.
    Run(tool);
    EXPECT_TRUE(tool->Written().empty());
    EXPECT_TRUE(tool->Failed().empty());
}

TEST_F(PortraitToolTest, FailedWriteIsLogged) {
    // A file where the folder should be: nothing can be written below it.
    const fs::path blocker = _folder / "blocked";
    // The temporary stream closes at the end of the statement, so the blocking file is on disk
    // before the tool starts.
    std::ofstream(blocker) << "x";
    auto* tool = MakeTool(blocker.string());
    Platform::LogCapture log;
    Run(tool);
    // Both species fail, so the first error does not stop the tool from trying the next one.
    EXPECT_EQ(tool->Failed().size(), 2u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Could not write the portrait of Lily"));
}

}  // namespace
