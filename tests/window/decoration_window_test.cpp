// The decoration side in the real window: the decoration menu, build mode with its controls clear
// of the ghost's neighbours at both screen edges, edit mode with a selection, and the particle
// effects of the two backgrounds that have them. Each case keeps its screenshot in IDLE_SHOT_DIR
// when that is set.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/signals/decoration_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/definitions/decoration_definition.h"
#include "game/definitions/station_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/program/game_loop.h"
#include "game/screens/creatures/creature_unlock_popup.h"
#include "game/world/background_controller.h"
#include "game/world/build_controller.h"
#include "game/world/build_edit_controller.h"
#include "game/world/station.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"
#include "platform/world/sprite_renderer.h"
#include "window/window_fixture.h"

namespace {

using Architecture::Core::GameLoop;
using World::GridCell;

// Every caller asks from a frame hook, while the game is running. The name must be the
// definition's asset name.
std::shared_ptr<Definitions::DecorationDefinition> Decoration(const char* name) {
    return Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::DecorationDefinition>(
        name);
}
// Used from the hooks and also after Run has returned, so the engine has to stay up until the test
// is over.
World::WorldManager& TheWorld() { return *Architecture::Engine::Interface()->GetSystem<World::WorldManager>(); }
// Goes from cell to world to screen through the camera as it stands now, so the result is out of
// date once the camera moves.
Platform::Vector2 CellOnScreen(const GridCell& cell) {
    return Platform::Camera::Main()->WorldToScreenPoint(TheWorld().GridToWorld(cell));
}
// The path must exist, since the lookup is not checked. Tests that call this after the run read
// the layout as the last frame left it.
Platform::Rect RectOf(const std::string& path) {
    return Platform::UiDriver::Find(path)->GetComponent<Platform::RectTransform>()->WorldRect();
}
// Edges are inclusive: a box that exactly touches the border counts as inside.
bool Inside(const Platform::Rect& outer, const Platform::Rect& inner) {
    return inner.XMin() >= outer.XMin() && inner.XMax() <= outer.XMax() && inner.YMin() >= outer.YMin() &&
           inner.YMax() <= outer.YMax();
}
Platform::Rect Screen() {
    return {0, 0, static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())};
}

// A run of the game program in its window, with things to do at given frames: a click is the
// mouse pressed over a point and released two frames later.
class DecorationWindowTest : public TestSupport::WindowRunFixture {
protected:
    using Action = std::function<void()>;

    // Only stores the action, so it must be called before Run. Several actions may share a frame
    // and then run in the order they were added; one set beyond the run's last frame never
    // happens.
    void At(int frame, Action action) { _script.emplace(frame, std::move(action)); }
    // The point is worked out on the frame of the click, not when the script is written, because
    // the target does not exist until the game is running.
    void ClickAt(int frame, std::function<Platform::Vector2()> where) {
        // Shared by the press and the release, so both land on the same spot even if the target
        // moves or vanishes in the two frames between. Each action owns a share, which keeps the
        // point alive after this method returns.
        auto point = std::make_shared<Platform::Vector2>();
        At(frame, [point, where] {
            *point = where();
            TestSupport::PushMouse(SDL_MOUSEBUTTONDOWN, *point);
        });
        At(frame + 2, [point] { TestSupport::PushMouse(SDL_MOUSEBUTTONUP, *point); });
    }
    void Click(int frame, const std::string& path) {
        ClickAt(frame, [path] { return Platform::UiDriver::CenterOf(Platform::UiDriver::Find(path)); });
    }
    void ClickCell(int frame, const GridCell& cell) {
        ClickAt(frame, [cell] { return CellOnScreen(cell); });
    }

    // Runs the program for `frames` frames and reads its last frame back.
    TestSupport::Picture Run(const std::string& name, int frames) {
        auto& runtime = Platform::Runtime::Current();
        runtime.AddPhaseHook(Platform::FramePhase::Input, [this, &runtime](float) {
            // Looks up just this frame's actions; on most frames the range is empty and nothing
            // runs.
            const auto [from, to] = _script.equal_range(static_cast<int>(runtime.FrameCount()));
            for (auto it = from; it != to; ++it) it->second();
        });
        const std::string file = (_folder / (name + ".png")).string();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // method has a picture to return.
        EXPECT_EQ(GameLoop::Run(Options({"--frames", std::to_string(frames), "--age", "30", "--data-dir",
                                         ReturningPlayerFolder(), "--screenshot", file})),
                  0);
        // The prefix keeps these pictures apart from others in the same folder. The folder must
        // already exist, or copy_file throws.
        if (const char* keep = std::getenv("IDLE_SHOT_DIR"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / ("decoration_" + name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return TestSupport::ReadPicture(file);
    }

    // The decorations a returning player has bought, and gold for the rest.
    void OwnDecorations(int frame, std::initializer_list<const char*> names) {
        // Copied into strings because the initializer list's array is gone once this call ends,
        // long before the action runs.
        std::vector<std::string> assets(names.begin(), names.end());
        At(frame, [assets] {
            auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
            for (const auto& asset : assets) wallet->AddDecoration(Decoration(asset.c_str()));
        });
    }

private:
    // A multimap, since a plain map would silently drop the second action set for the same frame.
    std::multimap<int, Action> _script;
};

TEST_F(DecorationWindowTest, TheDecorationMenuOpensFromTheBuildMenuWithItsTabsAndRows) {
    // Ownership is settled on frame 5, before the menu that lists it opens. The clicks are then 30
    // frames apart, so each view has time to open before something inside it is clicked.
    OwnDecorations(5, {"CrystalLamp", "Bookshelf"});
    Click(10, "Canvas/HUD/SafeArea/ButtonBar/BuildButton");
    Click(40, "Canvas/StructureView/Root/DecorateButton");
    bool shown = false;
    // Read on frame 79 of a run of 80, so it speaks for the same moment as the picture.
    At(79, [&shown] { shown = Platform::UiDriver::IsVisible("Canvas/DecorationBuildView/Root/Panel"); });
    const auto shot = Run("menu", 80);
    ASSERT_TRUE(shown);
    // Interface rectangles index straight into the picture below, which holds only while both have
    // the same size.
    ASSERT_EQ(shot.Width, Platform::Screen::Width());
    // Every tab inside the panel, and the rows drawn in the list.
    const auto panel = RectOf("Canvas/DecorationBuildView/Root/Panel");
    for (const char* tab : {"StructureTab", "SurfaceTab", "RugTab", "BackgroundTab", "TableTab", "EditButton"})
        EXPECT_TRUE(Inside(panel, RectOf(std::string("Canvas/DecorationBuildView/Root/Panel/") + tab))) << tab;
    const auto list = RectOf("Canvas/DecorationBuildView/Root/Panel/ListArea");
    // A panel can be open and still have an empty list, so this looks for bright pixels within the
    // list's own area.
    EXPECT_GT(shot.BrightIn(list, 100), 0);
}

struct EdgeCase {
    const char* Name;
    GridCell Ghost;
};

// Has its own parameterised base and not DecorationWindowTest, so At and Click are not available
// here and the hook compares frame numbers itself.
class BuildControlsWindowTest : public TestSupport::WindowRunFixtureOf<::testing::TestWithParam<EdgeCase>> {};

// The controls bar against every neighbour of a ghost at the screen's edge: none of them lies
// under it, and the bar with its buttons lies inside the screen.
TEST_P(BuildControlsWindowTest, TheControlsStayInsideTheScreenAndClearOfTheGhostsNeighbours) {
    const auto& c = GetParam();
    auto& runtime = Platform::Runtime::Current();
    // Filled by the hook on frame 40 and judged after the run. If that frame were never reached,
    // neighbours would stay empty and the test would fail on it.
    Platform::Rect bar, build, cancel;
    std::vector<Platform::Vector2> neighbours;
    GridCell target;
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        const auto frame = runtime.FrameCount();
        if (frame == 10) {
            auto* controller = runtime.Scenes().FindObjectOfType<World::BuildController>();
            // Enters build mode directly at the wanted cell, without going through the menu. The
            // bar then has 30 frames to find its place before it is measured.
            controller->EnterBuildMode(Decoration("RoundRug"), c.Ghost);
        }
        if (frame == 40) {
            target = runtime.Scenes().FindObjectOfType<World::BuildController>()->TargetTile();
            bar = RectOf("Canvas/BuildControls");
            build = RectOf("Canvas/BuildControls/ConfirmBuildButton");
            cancel = RectOf("Canvas/BuildControls/CancelBuildButton");
            // The four sides and the four corners. For the ghost at -3, 1 the first step gives the
            // cell -2, 1.
            for (const GridCell step :
                 {GridCell{1, 0, 0}, GridCell{-1, 0, 0}, GridCell{0, 1, 0}, GridCell{0, -1, 0}, GridCell{1, 1, 0},
                  GridCell{-1, -1, 0}, GridCell{1, -1, 0}, GridCell{-1, 1, 0}}) {
                const GridCell next{c.Ghost.x + step.x, c.Ghost.y + step.y, 0};
                // Cells that are not valid tiles are left out, so a ghost at the floor's edge has
                // fewer than eight neighbours to keep clear of.
                if (TheWorld().IsTileValid(next)) neighbours.push_back(CellOnScreen(next));
            }
        }
    });
    const std::string file = (_folder / (std::string(c.Name) + ".png")).string();
    ASSERT_EQ(GameLoop::Run(Options(
                  {"--frames", "45", "--age", "30", "--data-dir", ReturningPlayerFolder(), "--screenshot", file})),
              0);
    if (const char* keep = std::getenv("IDLE_SHOT_DIR"))
        std::filesystem::copy_file(file,
                                   std::filesystem::path(keep) / ("decoration_build_" + std::string(c.Name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    // The neighbours were worked out from the requested cell, so they mean something only if the
    // ghost stayed there.
    EXPECT_EQ(target, c.Ghost);
    for (const auto& box : {bar, build, cancel}) EXPECT_TRUE(Inside(Screen(), box)) << box.X << "," << box.Y;
    // With no neighbours the loop below would check nothing and pass.
    ASSERT_FALSE(neighbours.empty());
    for (const auto& point : neighbours) {
        // A neighbour beyond the screen's edge cannot be tapped, so the bar owes it no room.
        if (!Screen().Contains(point)) continue;
        EXPECT_FALSE(bar.Contains(point)) << point.x << "," << point.y;
    }
    const auto shot = TestSupport::ReadPicture(file);
    // The rectangles alone would fit even if nothing were painted, so the confirm button must also
    // show very bright pixels in the picture.
    EXPECT_GT(shot.BrightIn(build, 200), 0) << "the bar is drawn";
}

// The names end up in the test names and the picture files, so each must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Edges, BuildControlsWindowTest,
                         ::testing::Values(EdgeCase{"LeftEdge", {-3, 1, 0}}, EdgeCase{"RightEdge", {2, -3, 0}},
                                           EdgeCase{"BottomCorner", {-3, -4, 0}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(DecorationWindowTest, EditModeShowsTheSelectionMarkerAndItsRemoveControlInTheBar) {
    // Two decorations are placed but only the rug is clicked, so the selection has to pick the
    // right one. The actions hold these cells by reference, and both outlive the run.
    const GridCell rug{0, -2, 0}, lamp{-1, -1, 0};
    At(5, [&] {
        TheWorld().AddRug(rug, Decoration("StarRug"));
        TheWorld().AddDecorationStructure(lamp, Decoration("CrystalLamp"));
    });
    Click(10, "Canvas/HUD/SafeArea/ButtonBar/BuildButton");
    Click(40, "Canvas/StructureView/Root/DecorateButton");
    Click(70, "Canvas/DecorationBuildView/Root/Panel/EditButton");
    // Comes last, once edit mode is on. The press is on frame 100 and the release on 102, which
    // leaves 27 frames before the result is read.
    ClickCell(100, rug);
    // Stays empty when there is no edit controller, and an empty optional never equals the rug, so
    // that case fails as well.
    std::optional<GridCell> selected;
    bool removeShown = false, markerShown = false;
    At(129, [&] {
        if (auto* edit = Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildEditController>())
            selected = edit->SelectedTile();
        removeShown = Platform::UiDriver::IsVisible("Canvas/EditControls/DestroyButton");
        auto* marker = Platform::UiDriver::Resolve("SelectionMarker");
        // Finding the marker is not enough: it may exist while switched off, so it must also be
        // active along with all its parents.
        markerShown = marker && marker->ActiveInHierarchy();
    });
    const auto shot = Run("edit", 130);
    ASSERT_EQ(selected, rug);
    EXPECT_TRUE(removeShown);
    EXPECT_TRUE(markerShown);
    EXPECT_TRUE(Inside(Screen(), RectOf("Canvas/EditControls")));
    // The marker's gold rim just beyond the rug's left corner.
    const auto rim =
        Platform::Camera::Main()->WorldToScreenPoint(TheWorld().GridToWorld(rug) + Platform::Vector3{-2.2f, 0, 0});
    const std::uint8_t* pixel = shot.At(rim.x, rim.y);
    // Gold has far more red than blue. The bytes widen to int before the sum, so a blue of 200
    // asks for a red above 280 and can never pass by wrapping around.
    EXPECT_GT(pixel[0], pixel[2] + 80) << "golden, not the floor's brown";
}

// Background is the definition to switch to, and Template is the name that the running effect's
// object must carry.
struct BackgroundCase {
    const char* Name;
    const char* Background;
    const char* Template;
};

class ParticleBackgroundWindowTest : public TestSupport::WindowRunFixtureOf<::testing::TestWithParam<BackgroundCase>> {
};

TEST_P(ParticleBackgroundWindowTest, TheBackgroundsParticlesAreDrawnOverIt) {
    const auto& c = GetParam();
    auto& runtime = Platform::Runtime::Current();
    // Held as screen points, converted in the hook while the particles and the camera belong to
    // the frame being read.
    std::vector<Platform::Vector2> particles;
    std::string effect;
    float size = 0;
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        const auto frame = runtime.FrameCount();
        // Dispatches the change signal directly, so neither the menu nor owning the background
        // plays a part. The effect then has over 200 frames to fill the screen with particles.
        if (frame == 5)
            Architecture::Signals::SignalRegistry::Get<Architecture::Signals::OnChangedBackground>().Dispatch(
                Decoration(c.Background));
        // Taken on frame 239 of 240, as close to the picture as the script can get. Read earlier,
        // the particles would have drifted away from where the picture shows them.
        if (frame == 239) {
            auto* background = runtime.Scenes().FindObjectOfType<World::BackgroundController>();
            auto* current = background->CurrentParticleEffect();
            // Leaves the effect's name empty, so the comparison with the template's name after the
            // run reports the missing effect.
            if (!current) return;
            effect = current->Name;
            auto* system = current->GetComponentInChildren<Platform::ParticleSystem>();
            size = system->Size;
            for (const auto& p : system->Particles()) {
                // Those in the middle of their lives, drawn at full strength.
                const float life = system->LifeLeft(p);
                if (life > 0.3f && life < 0.7f)
                    particles.push_back(Platform::Camera::Main()->WorldToScreenPoint(p.Position));
            }
        }
    });
    const std::string file = (_folder / (std::string(c.Name) + ".png")).string();
    // Seeded, so the particles spawn where they did when this was looked at.
    ASSERT_EQ(GameLoop::Run(Options({"--frames", "240", "--seed", "1", "--age", "30", "--data-dir",
                                     ReturningPlayerFolder(), "--screenshot", file})),
              0);
    if (const char* keep = std::getenv("IDLE_SHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / ("decoration_" + std::string(c.Name) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(effect, c.Template);
    // Particles of size zero would still have positions but nothing to draw.
    ASSERT_GT(size, 0);
    const auto shot = TestSupport::ReadPicture(file);
    int bright = 0, seen = 0;
    for (const auto& p : particles) {
        // Must come before the pixel is read, because a particle may lie outside the picture.
        if (!Screen().Contains(p)) continue;
        ++seen;
        // Red and green are tested together: 200 and 180 count as bright, while 200 and 100 do
        // not.
        const std::uint8_t* pixel = shot.At(p.x, p.y);
        // Both effects are warm and bright; both backgrounds dark.
        if (pixel[0] > 150 && pixel[1] > 140) ++bright;
    }
    // Separates having nothing to look at from having particles that were not drawn, which is what
    // the next check is about.
    ASSERT_GT(seen, 0) << "particles in sight";
    // Some are behind the floor or the interface; the others show.
    EXPECT_GT(bright, 0) << bright << " of " << seen;
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, ParticleBackgroundWindowTest,
                         ::testing::Values(BackgroundCase{"Fireflies", "ForestBackground", "Particles_Fireflies"},
                                           BackgroundCase{"Starfall", "StarfallBackground", "Particles_Starfall"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace

namespace {

TEST_F(DecorationWindowTest, NeighbouringStationsAreDrawnApart) {
    // Around the cell 0, -1 stand a neighbour on its right, one below and one on its left, so both
    // side-by-side and stacked drawings are covered.
    const std::vector<std::pair<GridCell, const char*>> stations = {{{0, -1, 0}, "EtherProductionStation"},
                                                                    {{1, -1, 0}, "WaterWellStation"},
                                                                    {{0, -2, 0}, "CauldronStation"},
                                                                    {{-1, -1, 0}, "PlainDustStation"}};
    At(5, [&] {
        auto* library = Architecture::Core::DefinitionLibrary::instance();
        for (const auto& [cell, name] : stations)
            TheWorld().AddStructure(cell, library->GetDefinitionByName<Definitions::StationDefinition>(name));
    });
    // Their critters' reveals would cover the floor.
    At(20, [] {
        // Each pass closes one reveal, so up to eight are put away; passes that find none do
        // nothing.
        for (int i = 0; i < 8; ++i)
            if (auto* reveal = Platform::Runtime::Current().Scenes().FindObjectOfType<UI::CreatureUnlockPopup>())
                reveal->Close();
    });
    // The drawings of cells side by side, measured after the reveals are gone.
    std::vector<std::pair<Platform::Vector2, Platform::Vector2>> drawn;
    At(50, [&] {
        for (const auto& [cell, name] : stations) {
            // Both lookups are used unchecked, so each station must have been placed on its cell
            // by now.
            auto* station = TheWorld().GetStructureAtPosition(cell)->GetWorldStation();
            auto* renderer =
                station->GetGameObject()->Find(World::WorldStation::SPRITE)->GetComponent<Platform::SpriteRenderer>();
            Platform::Vector2 min, max;
            renderer->WorldBounds(min, max);
            // Added in the order of stations, so the same index names the station when a pair
            // fails.
            drawn.emplace_back(min, max);
        }
    });
    // The returned picture is not used, since the check rests on the measured bounds; the run
    // still leaves its screenshot.
    Run("stations", 60);
    // Must hold before the loops, which use one index for both lists.
    ASSERT_EQ(drawn.size(), stations.size());
    // Starting j after i compares each pair once and never a station with itself: four stations
    // give six pairs.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            // The width shared by the two boxes: spans of 0 to 2 and 1.5 to 3 give 0.5, spans that
            // just touch give 0, and spans that are apart give a negative number.
            const float across =
                std::min(drawn[i].second.x, drawn[j].second.x) - std::max(drawn[i].first.x, drawn[j].first.x);
            const float up =
                std::min(drawn[i].second.y, drawn[j].second.y) - std::max(drawn[i].first.y, drawn[j].first.y);
            // Boxes overlap only when they share both width and height, so stations in one row may
            // share all their height. The small margin forgives rounding where two edges meet.
            EXPECT_FALSE(across > 0.001f && up > 0.001f) << stations[i].second << " and " << stations[j].second;
        }
}

}  // namespace
