// The station screens in the real window on a small saved game: each screen is opened through its
// buttons in a run of its own and the frame is written out; its panel and title must show.
// With STATION_SHOTS_DIR set the pictures are also copied there to be looked at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/save_system.h"
#include "game/creatures/creature_manager.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/program/game_loop.h"
#include "game/ui/screen_opener.h"
#include "game/world/station.h"
#include "game/world/workshop.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "window/window_fixture.h"

using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;
using Platform::UiDriver;

namespace {

using Shot = TestSupport::Picture;

// Looks the station up afresh through the engine of the current run, so a pointer from before a
// Run must not be used after it: Run resets the runtime and static state first. Finding by
// definition suffices here because MakeSavedGame places one station of each asset.
std::shared_ptr<World::Station> StationOn(const std::string& asset) {
    auto* library = Architecture::Core::DefinitionLibrary::instance();
    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    return world->GetStructureWithDefinition(library->GetDefinitionByName<Definitions::StationDefinition>(asset).get());
}

void Click(const std::string& path) { UiDriver::Click(path); }

// Builds the button's full path by walking from the button up to the root, putting each parent's
// name in front: "InfoButton", then "Panel/InfoButton", then "StationMenu/Panel/InfoButton", and
// so on. The station must stand in the world already; a button that isn't found gives an empty
// path.
std::string MenuButton(const std::string& asset, const std::string& button) {
    auto* object = StationOn(asset)->GetWorldStation()->GetGameObject()->Find("StationMenu/Panel/" + button);
    std::string path = object ? object->Name : "";
    for (auto* p = object ? object->Parent() : nullptr; p; p = p->Parent()) path = p->Name + "/" + path;
    return path;
}

class StationScreensWindowTest : public TestSupport::WindowRunFixture {
protected:
    // One run of the program on the saved game; `act` runs at frame 10 and `more` at frame 20.
    Shot Run(const std::string& name, std::function<void()> act, std::function<void()> more = {}) {
        // SetUp resets only once per test, while one test here makes several runs. The folder is
        // left alone, which is how the save made by the first run reaches the later ones.
        Reset();
        auto& runtime = Platform::Runtime::Current();
        // The hook stays registered after Run's own parameters are gone, so it holds copies of
        // both actions. It has to be added after the reset and before GameLoop::Run, which doesn't
        // return until the run is over.
        runtime.AddPhaseHook(Platform::FramePhase::Input, [&runtime, act, more](float) {
            // Comparing for equality makes an action fire on its one frame. The ten frames in
            // between let the screen opened by the first action settle before the second clicks in
            // it, and twenty more pass before the run ends at 40.
            if (runtime.FrameCount() == 10 && act) act();
            if (runtime.FrameCount() == 20 && more) more();
        });
        const std::string file = (_folder / (name + ".png")).string();
        // ReturningPlayerFolder writes its seed save only when there is none, so the first run
        // starts from the seed and the later ones load what that run saved.
        EXPECT_EQ(GameLoop::Run(Options({"--frames", "40", "--age", "30", "--data-dir",
                                         TestSupport::ReturningPlayerFolder(_folder / "data"), "--screenshot", file})),
                  0);
        // The copy overwrites a picture of the same name from an earlier session. It throws when
        // the screenshot wasn't written, which ends the test as failed.
        if (const char* keep = std::getenv("STATION_SHOTS_DIR")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // An unreadable file comes back with a width of 0, which the callers' check for 450
        // catches.
        return TestSupport::ReadPicture(file);
    }
    // The small saved game: a cauldron, a well and an ether still, the cauldron staffed.
    void MakeSavedGame() {
        // Works inside a run because the systems it fills exist only once the engine is up. The
        // picture that comes back isn't needed.
        Run("arrange", [] {
            auto* engine = Architecture::Engine::Interface();
            auto* library = Architecture::Core::DefinitionLibrary::instance();
            auto* world = engine->GetSystem<World::WorldManager>();
            engine->GetSystem<World::Workshop>()->HasCompletedTutorial = true;
            engine->GetSystem<Architecture::Core::SaveSystem>()->UnblockSaving();
            // Each station gets a cell of its own. The later runs find them by these same asset
            // names through StationOn.
            for (const auto& [asset, cell] :
                 std::vector<std::pair<std::string, World::GridCell>>{{"CauldronStation", {-1, 0, 0}},
                                                                      {"WaterWellStation", {1, -1, 0}},
                                                                      {"EtherProductionStation", {0, -2, 0}}})
                world->AddStructure(cell, library->GetDefinitionByName<Definitions::StationDefinition>(asset));
            // Read after the stations are placed, since placing the ether still brings a new
            // creature. With an empty roster the cauldron stays unstaffed, and front() must not be
            // called.
            auto* roster = engine->GetSystem<Creatures::CreatureManager>();
            if (!roster->AllCreatures().empty())
                StationOn("CauldronStation")->AssignCreature(roster->AllCreatures().front());
            engine->GetSystem<Inventory::InventoryManager>()->AddResource(Inventory::ResourceType::Currency, 2500,
                                                                          "TEST");
            // Saving comes last so that the file holds the stations, the worker and the currency
            // added above.
            engine->GetSystem<Architecture::Core::SaveSystem>()->Save();
        });
    }
    // The element's panel shows its own colour and its title has letters drawn in it.
    static void ExpectShown(const Shot& shot, const std::string& panelPath, const std::string& titlePath) {
        // A failed ASSERT leaves just this helper, so the test goes on to its next screen. The
        // objects are looked up live, so call this before the next Run resets them.
        ASSERT_EQ(shot.Width, 450);
        auto* panel = UiDriver::Find(panelPath);
        ASSERT_NE(panel, nullptr) << panelPath;
        ASSERT_TRUE(panel->ActiveInHierarchy()) << panelPath;
        auto* title = UiDriver::Find(titlePath);
        ASSERT_NE(title, nullptr) << titlePath;
        // The title's rectangle is used directly as screen coordinates; Picture::At turns its
        // bottom-left origin into the picture's rows.
        const Platform::Rect box = title->GetComponent<Platform::RectTransform>()->WorldRect();
        int dark = 0;
        int light = 0;
        for (float y = box.Y; y < box.YMax(); y += 1)
            for (float x = box.X; x < box.XMax(); x += 1) {
                const std::uint8_t* p = shot.At(x, y);
                const int sum = p[0] + p[1] + p[2];
                // The three channels sum to at most 765: below 240 means an average under 80,
                // above 600 an average over 200. Pixels in between count for neither.
                if (sum < 240) ++dark;
                if (sum > 600) ++light;
            }
        // Taking the smaller count accepts dark letters on light ground as well as the reverse. A
        // blank light title with 900 light and 0 dark pixels gives 0 and fails.
        EXPECT_GT(std::min(dark, light), 20) << titlePath << ": no letters on their ground";
    }
};

}  // namespace

// The saved game must come first, as every later run loads it. Each screen then has its own run,
// so none is drawn over what another left open.
TEST_F(StationScreensWindowTest, EachStationScreenDrawsInThePortraitWindow) {
    MakeSavedGame();
    {
        const Shot shot = Run("station_menu", [] { StationOn("CauldronStation")->GetWorldStation()->OpenCanvas(); });
        // In the test's own body a failed ASSERT ends the whole test, unlike one inside
        // ExpectShown.
        ASSERT_EQ(shot.Width, 450);
        auto* cauldron = StationOn("CauldronStation")->GetWorldStation();
        EXPECT_TRUE(UiDriver::IsVisible(cauldron->GetGameObject()->Find("StationMenu/Panel")));
    }
    {
        const Shot shot = Run(
            "crafting", [] { StationOn("CauldronStation")->GetWorldStation()->OpenCanvas(); },
            [] {
                // The clicks all happen within frame 20, and each relies on what the one before it
                // opened: the recipe view, then the picker, then the filled slot with its Increase
                // button.
                Click(MenuButton("CauldronStation", "PotionsButton"));
                Click("Canvas/RecipeView/Root/PotionPanel/BrewParent/Slot0/Pick");
                // Takes the first entry in the picker, whichever ingredient that is, so the list
                // must hold at least one.
                UiDriver::Click(
                    UiDriver::Find("Canvas/DefinitionPopupView/Root/Panel/ScrollView/Content")->GetChild(0));
                Click("Canvas/RecipeView/Root/PotionPanel/BrewParent/Slot0/Filled/Increase");
            });
        ExpectShown(shot, "Canvas/RecipeView/Root/PotionPanel", "Canvas/RecipeView/Root/Title");
    }
    {
        const Shot shot = Run(
            "ingredient_picker", [] { StationOn("CauldronStation")->GetWorldStation()->OpenCanvas(); },
            [] {
                Click(MenuButton("CauldronStation", "PotionsButton"));
                // Nothing is picked afterwards, so the popup is still open when the frame is
                // written.
                Click("Canvas/RecipeView/Root/PotionPanel/BrewParent/Slot1/Pick");
            });
        ExpectShown(shot, "Canvas/DefinitionPopupView/Root/Panel", "Canvas/DefinitionPopupView/Root/Panel/Title");
    }
    {
        const Shot shot = Run(
            "station_information", [] { StationOn("CauldronStation")->GetWorldStation()->OpenCanvas(); },
            [] { Click(MenuButton("CauldronStation", "InfoButton")); });
        ExpectShown(shot, "Canvas/BuildingInformationPopup/Root/Panel",
                    "Canvas/BuildingInformationPopup/Root/Panel/Name");
    }
    {
        // Needs no station menu first, so a single action at frame 10 is enough.
        const Shot shot = Run("build_menu", [] { Click("BuildButton"); });
        ExpectShown(shot, "Canvas/StructureView/Root", "Canvas/StructureView/Root/Title");
    }
    {
        // Opened by view name with empty view data rather than through a button.
        const Shot shot = Run("decoration_menu", [] {
            ScreenManager::ViewData none;
            UI::ScreenOpener::Open("DecorationBuildView", none);
        });
        ExpectShown(shot, "Canvas/DecorationBuildView/Root/Panel", "Canvas/DecorationBuildView/Root/Panel/Title");
    }
}
