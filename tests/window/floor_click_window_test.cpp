// A mouse click on the floor in the real window: the click reaches the world tap, which opens the
// clicked station's action menu, and the frame shows the stations and the open menu.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/definitions/station_definition.h"
#include "game/program/game_loop.h"
#include "game/screens/creatures/creature_unlock_popup.h"
#include "game/world/grid_link.h"
#include "game/world/station_menu.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/world/camera.h"
#include "platform/world/sprite_renderer.h"
#include "window/window_fixture.h"

using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;

namespace {

using Shot = TestSupport::Picture;

class FloorClickWindowTest : public TestSupport::WindowRunFixture {
protected:
};

}  // namespace

TEST_F(FloorClickWindowTest, AClickOnAStationOpensItsMenuInTheWindow) {
    // Placement, click and the lookups after the run share this one cell, so the station that is
    // checked is the one that was clicked.
    const World::GridCell still{0, -1, 0};
    auto& runtime = Platform::Runtime::Current();
    // Filled on frame 20 and read again on frame 22, so press and release land on the same point.
    // The hook captures it by reference, so the run has to happen inside this function.
    Platform::Vector2 clickAt;
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        const auto frame = runtime.FrameCount();
        if (frame == 10) {
            auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
            auto* library = Architecture::Core::DefinitionLibrary::instance();
            world->AddStructure(still,
                                library->GetDefinitionByName<Definitions::StationDefinition>("EtherProductionStation"));
            world->AddStructure({1, -1, 0},
                                library->GetDefinitionByName<Definitions::StationDefinition>("WaterWellStation"));
        }
        // Building them unlocks their critters; the reveal would cover the floor.
        if (frame == 12)
            if (auto* reveal = runtime.Scenes().FindObjectOfType<UI::CreatureUnlockPopup>()) reveal->Close();
        // The stations have stood for ten frames by now. The screen point is worked out at the
        // press itself, so it fits the camera as it stands at that moment.
        if (frame == 20) {
            auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
            clickAt = Platform::Camera::Main()->WorldToScreenPoint(world->GridToWorld(still));
            TestSupport::PushMouse(SDL_MOUSEBUTTONDOWN, clickAt);
        }
        if (frame == 22) TestSupport::PushMouse(SDL_MOUSEBUTTONUP, clickAt);
    });
    const std::string file = (_folder / "click.png").string();
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(ProgramOptions::TryParse({"--frames", "40", "--age", "30", "--data-dir",
                                          TestSupport::ReturningPlayerFolder(_folder / "data"), "--screenshot", file},
                                         options, error))
        << error;
    // The release on frame 22 leaves 18 of the 40 frames for the menu to open. The run must come
    // before the lookups below, which read the scene as the run left it.
    ASSERT_EQ(GameLoop::Run(options), 0);

    auto* link = runtime.Scenes().FindObjectOfType<World::GridLink>();
    ASSERT_NE(link, nullptr);
    auto* object = link->StationObjectAt(still);
    ASSERT_NE(object, nullptr);
    auto* station = object->GetComponent<World::WorldStation>();
    ASSERT_NE(station, nullptr);
    World::IStationMenu* menu = station->Menu();
    ASSERT_NE(menu, nullptr) << "the station has its action menu";
    EXPECT_TRUE(menu->IsMenuOpen()) << "the click reached the world tap";
    // This is the counterpart of the check above: had the click landed on the neighbouring cell,
    // or on both, this menu would exist.
    auto* other = link->StationObjectAt({1, -1, 0})->GetComponent<World::WorldStation>();
    EXPECT_EQ(other->Menu(), nullptr) << "a station never tapped has made no menu";

    // The frame shows the open menu: its first button in its own colour, where the label leaves it.
    const Shot shot = TestSupport::ReadPicture(file);
    // With equal widths one screen unit is one pixel of the picture, so the positions below can be
    // used as pixel positions without scaling.
    ASSERT_EQ(shot.Width, Platform::Screen::Width());
    auto* button = object->Find("StationMenu/Panel")->GetChild(0);
    ASSERT_NE(button, nullptr);
    const Platform::Rect box = button->GetComponent<Platform::RectTransform>()->WorldRect();
    const Platform::Color colour = button->GetComponent<Platform::Image>()->Color;
    // The sample lies 6% in from the corner of the button: for a box of 200 by 50 that is 12
    // pixels across and 3 along the height, past the edge but short of the middle.
    const std::uint8_t* pixel = shot.At(box.X + box.Width * 0.06f, box.Y + box.Height * 0.06f);
    // The colour runs from 0 to 1 and the pixel from 0 to 255: a red of 0.5 becomes 127.5, and
    // pixel values from 118 to 137 pass.
    EXPECT_NEAR(pixel[0], colour.r * 255, 10);
    EXPECT_NEAR(pixel[1], colour.g * 255, 10);
    EXPECT_NEAR(pixel[2], colour.b * 255, 10);

    // And the other station on the floor, drawn in its sprite's colours rather than the floor's.
    auto* renderer = link->StationObjectAt({1, -1, 0})->GetComponentInChildren<Platform::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Platform::Vector2 well = Platform::Camera::Main()->WorldToScreenPoint(renderer->GetTransform().Position());
    // A point at the left edge, halfway up, stands for the bare floor, so no station or menu may
    // reach there.
    const std::uint8_t* floor = shot.At(4, shot.Height / 2.0f);
    const std::uint8_t* drawn = shot.At(well.x, well.y);
    // The bytes widen to int before the subtraction, so a darker pixel gives a negative difference
    // instead of wrapping. Differences of 12, 10 and 9 add up to 31 and pass; 10 on each channel
    // gives 30 and fails.
    EXPECT_GT(std::abs(drawn[0] - floor[0]) + std::abs(drawn[1] - floor[1]) + std::abs(drawn[2] - floor[2]), 30);
}
