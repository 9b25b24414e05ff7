// Touches on the running workshop's floor: the world tap and its limits, tappable objects, the
// camera pan with its bounds and glide, the pinch zoom with its limits, build-mode taps and the
// interface button sound.
#include <gtest/gtest.h>

#include <cmath>

#include "game/architecture/definition_library.h"
#include "game/definitions/station_definition.h"
#include "game/ui/sound_button.h"
#include "game/vocabulary/i_am_clickable.h"
#include "game/world/build_controller.h"
#include "game/world/build_edit_controller.h"
#include "game/world/drag_handler.h"
#include "game/world/station_menu.h"
#include "game/world/tap_handler.h"
#include "game/world/world_manager.h"
#include "game/world/world_station.h"
#include "game/world/zoom_controller.h"
#include "platform/assets/asset_loader.h"
#include "platform/audio/audio_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/camera.h"
#include "platform/world/collider_2d.h"
#include "platform/world/sprite_renderer.h"
#include "scenarios/support/main_scene_fixture.h"

namespace {

using Platform::Vector2;
using World::GridCell;

// What the stand-in station menus were told; the menu itself is made at the station's first tap.
struct MenuRecord {
    // The station last handed to LinkStructure. It is null before the first tap and again once a
    // tap on an empty cell drops the selection.
    World::WorldStation* Linked = nullptr;
    bool Open = false;
    // Grows with each OpenMenu call, even on an open menu, and closing never resets it, so tests
    // compare it with an earlier reading.
    int Opened = 0;
};

// Stands in for the station action menu: counts how often the world tap opened it.
class RecordingMenu : public Platform::Component, public World::IStationMenu {
public:
    void LinkStructure(World::WorldStation* station) override { Record->Linked = station; }
    void OpenMenu() override {
        Record->Open = true;
        ++Record->Opened;
    }
    void CloseMenu() override { Record->Open = false; }
    bool IsMenuOpen() const override { return Record->Open; }
    // Points into the fixture and must be set before any interface call, since each of them
    // dereferences it. Menus of different stations share the one record, so Open tells of the
    // latest call on any of them.
    MenuRecord* Record = nullptr;
};

// A tappable object that only counts. It stays in the scene after a click, so the test can read
// the count and tap it again.
class Pickup : public Platform::Component, public World::IAmClickable {
public:
    void Click() override { ++Clicks; }
    int Clicks = 0;
};

// Puts one station on a known cell and sends it touches through the real input handlers. The
// game's menu is replaced by a recording one, so tests read what the tap handler did from the
// shared record.
class FloorInputScenario : public TestSupport::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // The template is registered after the base set-up has started the scene and before any
        // tap, because a station's menu is made at its first tap. The captured fixture gives each
        // new menu its record.
        Platform::AssetLoader::Current().RegisterTemplate("StationActionMenu", [this](Platform::GameObject* parent) {
            auto* menu = Platform::GameObject::Create("StationActionMenu", parent);
            menu->AddComponent<RecordingMenu>()->Record = &_menus;
            return menu;
        });
        _definition =
            Architecture::Core::DefinitionLibrary::instance()->GetDefinitionByName<Definitions::StationDefinition>(
                "EtherProductionStation");
        ASSERT_NE(_definition, nullptr);
        ASSERT_NE(World().AddStructure(StationCell, _definition), nullptr);
        // A new station can bring a creature's reveal, which would cover the floor and take the
        // taps.
        CollectNewCreatureReveal();
    }

    World::WorldManager& World() { return System<World::WorldManager>(); }
    static World::TapHandler& Tap() { return *Platform::UiDriver::Get<World::TapHandler>("Input"); }
    static World::DragHandler& Drag() { return *Platform::UiDriver::Get<World::DragHandler>("Input"); }
    static Platform::Camera& Camera() { return *Platform::Camera::Main(); }
    static World::ZoomController& Zoom() { return *Platform::UiDriver::Get<World::ZoomController>("Main Camera"); }
    MenuRecord* Menus() { return &_menus; }
    // The stand-in menus made under the station's object.
    int MenusUnder(const GridCell& cell) {
        // Zero can mean no station, a station without a scene object, or one without a menu.
        // Inactive children count as well, so a closed menu is still found.
        auto station = World().GetStructureAtPosition(cell);
        if (!station || !station->GetWorldStation()) return 0;
        return static_cast<int>(
            station->GetWorldStation()->GetGameObject()->GetComponentsInChildren<RecordingMenu>(true).size());
    }
    // Leaves the camera where the scene put it and every menu closed.
    void Settle() {
        // Dropping the selection closes its menu. The wait lets a gliding camera come to rest,
        // since a cell's screen point shifts as long as the camera moves.
        Tap().ClearSelectable();
        StepSeconds(3);
    }

    static constexpr GridCell StationCell{0, -1, 0};
    std::shared_ptr<Definitions::StationDefinition> _definition;
    MenuRecord _menus;
};

TEST_F(FloorInputScenario, AWorldTapOpensTheStationMenuOnlyWithinTheTapLimits) {
    struct Case {
        const char* What;
        int HeldFrames;
        float Moved;
        bool Opens;
    };
    // At 60 frames a second, 6 frames are 0.1 s and 15 are 0.25 s, so the time limit lies between
    // the two. The movement limit is pinned exactly: 50 px still opens the menu and 51 px doesn't.
    const Case cases[] = {
        {"a short tap", 1, 0, true},  {"held 0.1 s", 6, 0, true},    {"held 0.25 s", 15, 0, false},
        {"moved 50 px", 1, 50, true}, {"moved 51 px", 1, 51, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Settle();
        auto* menu = Menus();
        const int before = menu->Opened;
        // The screen point is taken after settling, when the camera is at rest. For the last case
        // the finger goes down here and lifts 51 px to the right.
        const Vector2 at = ScreenPointOfCell(StationCell);
        TapScreen(at, c.HeldFrames, c.Moved > 0 ? std::optional<Vector2>(at + Vector2{c.Moved, 0}) : std::nullopt);
        EXPECT_EQ(menu->Opened - before, c.Opens ? 1 : 0);
        EXPECT_EQ(menu->Open, c.Opens);
    }
}

TEST_F(FloorInputScenario, AnEmptyCellClosesTheOpenMenuAndATappableObjectIsClickedBeforeTheMenuOpens) {
    auto* menu = Menus();
    EXPECT_EQ(MenusUnder(StationCell), 0) << "no menu before the first tap";
    // One tap does three things: it makes the menu, links it to the station and opens it.
    TapCell(StationCell);
    ASSERT_TRUE(menu->Open);
    EXPECT_NE(menu->Linked, nullptr);
    EXPECT_EQ(Tap().LastSelectedStation(), World().GetStructureAtPosition(StationCell));
    EXPECT_FALSE(Platform::AudioManager::Played().empty());
    EXPECT_EQ(Platform::AudioManager::Played().back().Name, "click");

    // No station stands on this cell, so the tap handler closes the menu, links it to null and
    // forgets its selected station.
    TapCell({-2, -2, 0});
    EXPECT_FALSE(menu->Open);
    EXPECT_EQ(menu->Linked, nullptr);
    EXPECT_EQ(Tap().LastSelectedStation(), nullptr);

    // A pickup lying on the station's cell takes the tap, and the menu still opens.
    auto* pickupObject = Platform::GameObject::Create("Pickup");
    // The pickup sits at the cell's own world position, so a single tap hits both its collider and
    // the station.
    pickupObject->GetTransform().SetPosition(World().GridToWorld(StationCell));
    pickupObject->AddComponent<Platform::CircleCollider2D>()->Radius = 0.5f;
    auto* pickup = pickupObject->AddComponent<Pickup>();
    TapCell(StationCell);
    EXPECT_EQ(pickup->Clicks, 1);
    EXPECT_TRUE(menu->Open);
    EXPECT_EQ(MenusUnder(StationCell), 1) << "the station keeps the menu its first tap made";

    // Off the world tap, nothing happens.
    Tap().IsActive = false;
    // The menu is still open from the previous tap, so it is closed by hand. Otherwise the last
    // check couldn't tell an ignored tap from one that opened the menu.
    Tap().ClearSelectable();
    TapCell(StationCell);
    EXPECT_EQ(pickup->Clicks, 1);
    EXPECT_FALSE(menu->Open);
}

TEST_F(FloorInputScenario, APanKeepsTheCameraWithinItsBoundsAndGlidesThere) {
    const auto bounds = Drag().CameraBounds;
    const Vector2 centre{540, 960};
    struct Case {
        const char* What;
        Vector2 FingerMove;
        // The bound the target ends on, per axis; none when inside.
        std::optional<float> X, Y;
    };
    // The camera moves against the finger: a drag of -5000 px in x ends on Max.x. The distance is
    // meant to overshoot any bound, so the clamp decides the result and the bound can be compared
    // exactly.
    const Case cases[] = {
        {"far left: the camera goes right", {-5000, 0}, bounds.Max.x, {}},
        {"far right", {5000, 0}, bounds.Min.x, {}},
        {"far down: the camera goes up", {0, -5000}, {}, bounds.Max.y},
        {"far up", {0, 5000}, {}, bounds.Min.y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Cases run on from each other. The second starts on the right bound where the first left
        // the camera and crosses to the left one, so the untouched axis is compared with this
        // start and not with the scene's.
        const Platform::Vector3 start = Camera().GetTransform().Position();
        DragScreen(centre, centre + c.FingerMove, 4);
        const Platform::Vector3 target = Drag().TargetCameraPosition();
        if (c.X) EXPECT_EQ(target.x, *c.X);
        else EXPECT_NEAR(target.x, start.x, 1e-3);
        if (c.Y) EXPECT_EQ(target.y, *c.Y);
        else EXPECT_NEAR(target.y, start.y, 1e-3);
        EXPECT_EQ(target.z, start.z);

        // Each frame covers dt x Speed of what is left: it glides, never jumps or overshoots.
        const Platform::Vector3 before = Camera().GetTransform().Position();
        Step();
        const Platform::Vector3 after = Camera().GetTransform().Position();
        // With a Speed of 6, t would be 0.1, and a camera 10 units from its target would move 1
        // unit in this frame and have 9 left.
        const float t = (1.0f / 60.0f) * Drag().Speed;
        EXPECT_NEAR(after.x, before.x + (target.x - before.x) * t, 1e-3);
        EXPECT_NEAR(after.y, before.y + (target.y - before.y) * t, 1e-3);
        // The glide covers a share of the rest each frame and so only approaches the target, which
        // is why the settled position is compared with a tolerance.
        StepSeconds(10);
        const Platform::Vector3 settled = Camera().GetTransform().Position();
        EXPECT_NEAR(settled.x, target.x, 1e-2);
        EXPECT_NEAR(settled.y, target.y, 1e-2);
        EXPECT_GE(settled.x, bounds.Min.x - 1e-3f);
        EXPECT_LE(settled.x, bounds.Max.x + 1e-3f);
        EXPECT_GE(settled.y, bounds.Min.y - 1e-3f);
        EXPECT_LE(settled.y, bounds.Max.y + 1e-3f);
    }

    // Within the bounds the point under the finger stays under it, from the first moved frame on.
    DragScreen(centre, centre + Vector2{-250, 0}, 5);
    // The cases left the camera on its left bound. The first drag brings it inside, so that the
    // next one, which pulls it left again, isn't cut short by the clamp.
    StepSeconds(10);
    const Platform::Vector3 moved = Camera().GetTransform().Position();
    DragScreen(centre, centre + Vector2{125, 0}, 5);
    // The orthographic size is half the view's height in world units. At size 15 on a screen 1920
    // px high, a pixel is 30 / 1920 = 0.015625 units.
    const float unitsPerPixel = 2 * Camera().OrthographicSize / static_cast<float>(SCREEN_HEIGHT);
    // The drag moves 125 px in 5 frames, 25 px each. The first moved frame only starts the pan, so
    // 100 px count, and the camera goes left by that much.
    EXPECT_NEAR(Drag().TargetCameraPosition().x, moved.x - 100 * unitsPerPixel, 1e-2);
}

TEST_F(FloorInputScenario, APinchZoomsWithinTheLimitsAndNeverPans) {
    const Vector2 centre{540, 960};
    struct Case {
        const char* What;
        float Spread;
        float Expected;  // < 0: strictly between the limits
    };
    // Fingers start 1000 px apart and end 4000 or 100 px apart, far enough to reach the limit, so
    // the sizes are compared exactly. The last case returns to the closest zoom, which the
    // percentage check after the loop relies on.
    const Case cases[] = {
        {"spreading far: the closest zoom", 3000, 15},
        {"pinching far: the widest zoom", -900, 30},
        {"spreading far again", 3000, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const Platform::Vector3 target = Drag().TargetCameraPosition();
        PinchScreen(centre, 1000, c.Spread, 20);
        EXPECT_EQ(Camera().OrthographicSize, c.Expected);
        EXPECT_EQ(Zoom().TargetZoom(), c.Expected);
        EXPECT_EQ(Drag().TargetCameraPosition(), target) << "two fingers never pan";
    }
    EXPECT_FLOAT_EQ(Zoom().PercentageZoomed(), 1);
    // A mild pinch from 400 to 300 px leaves the closest zoom without reaching the widest. The
    // wheel check below needs this room, as at 15 it couldn't come any closer.
    PinchScreen(centre, 400, -100, 5);
    EXPECT_GT(Camera().OrthographicSize, 15);
    EXPECT_LT(Camera().OrthographicSize, 30);

    const float size = Camera().OrthographicSize;
    DragScreen(centre, centre + Vector2{300, 300}, 5);
    EXPECT_EQ(Camera().OrthographicSize, size) << "one finger never zooms";

    // The window's wheel is a pinch too, within the same limits.
    Platform::Input::AddZoom(1);
    Step();
    EXPECT_LT(Camera().OrthographicSize, size) << "turned away: closer";
    // Many more turns than the range needs, so the size must stop at 30 and not run past it.
    for (int i = 0; i < 200; ++i) {
        Platform::Input::AddZoom(-3);
        Step();
    }
    EXPECT_EQ(Camera().OrthographicSize, 30);
}

TEST_F(FloorInputScenario, BuildModeTakesLongerTapsRefusesTakenCellsAndIgnoresCellsOffTheGrid) {
    auto& build = *Platform::UiDriver::Get<World::BuildController>("BuildController");
    build.EnterBuildMode(_definition);
    Step();
    // The cell build mode proposes by itself, kept to show that a refused tap leaves the target
    // alone.
    const GridCell proposed = build.TargetTile();

    // Held for the same 15 frames as the accepted tap on the free cell below, so the refusal comes
    // from the station there and not from the length of the touch.
    TapScreen(ScreenPointOfCell(StationCell), 15);
    EXPECT_EQ(build.TargetTile(), proposed) << "a station's cell is refused";

    const GridCell free{1, -2, 0};
    TapScreen(ScreenPointOfCell(free), 15);
    EXPECT_EQ(build.TargetTile(), free) << "0.25 s is still a tap in build mode";

    TapScreen(ScreenPointOfCell({9, 9, 0}), 1);
    EXPECT_EQ(build.TargetTile(), free) << "off the grid";

    auto* menu = Menus();
    // The station's cell was tapped above, yet its menu has never opened, so build mode keeps the
    // world tap off.
    EXPECT_EQ(menu->Opened, 0) << "no world tap while building";
    // Cancelling must succeed before the rest makes sense: it drops the proposed station, writes
    // the save and gives the world tap back.
    ASSERT_TRUE(TapButton("Canvas/BuildControls/CancelBuildButton"));
    EXPECT_FALSE(World().DoesStructureExistAtPosition(free));
    EXPECT_TRUE(Data().Exists("Idle_Main_Save.qmv")) << "cancelling saves";
    TapCell(StationCell);
    EXPECT_EQ(menu->Opened, 1) << "the world tap is back";
}

TEST_F(FloorInputScenario, AFingerLiftedOverAnInteractableButtonPlaysItsSound) {
    auto* canvas = Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Equal minimum and maximum anchors pin a button of fixed size to a point of the canvas. On
    // one 1080 wide the two centres are at 324 and 756, so the 200-wide buttons don't overlap.
    auto place = [canvas](const std::string& name, Vector2 anchor) {
        auto* object = Platform::GameObject::Create(name, canvas);
        object->AddComponent<Platform::RectTransform>()->Setup(anchor, anchor, {0.5f, 0.5f}, {200, 120}, {0, 0});
        object->AddComponent<Platform::Image>();
        return object->AddComponent<Platform::Button>();
    };
    auto* plain = place("PlainButton", {0.3f, 0.5f});
    auto* chime = place("ChimeButton", {0.7f, 0.5f});
    chime->GetGameObject()->AddComponent<UI::SoundButton>()->SoundToPlay = "chime";
    Step();

    struct Case {
        const char* Button;
        bool Interactable;
        std::vector<std::string> Sounds;
    };
    // The whole list is compared, so an extra sound fails as well. The chime button must replace
    // the plain click with its own sound, and a disabled button must stay silent.
    const Case cases[] = {
        {"Canvas/PlainButton", true, {"click"}},
        {"Canvas/PlainButton", false, {}},
        // The sound button sounds on its own click as well.
        {"Canvas/ChimeButton", true, {"chime", "chime"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        // This always sets the plain button. The chime button is never disabled, so its row only
        // turns the plain one back on.
        plain->SetInteractable(c.Interactable);
        // Sounds pile up across touches, so the list is emptied before each one.
        Platform::AudioManager::ClearPlayed();
        TouchButton(c.Button);
        std::vector<std::string> sounds;
        for (const auto& played : Platform::AudioManager::Played()) sounds.push_back(played.Name);
        EXPECT_EQ(sounds, c.Sounds);
    }
}

}  // namespace

// The back wall carries the backdrop's ground colour past the widest view from every camera bound,
// so its edge never shows.
TEST_F(FloorInputScenario, TheBackWallCoversTheWidestViewFromEveryCameraBound) {
    auto* wall = Platform::UiDriver::Get<Platform::SpriteRenderer>("World/Background/Wall");
    ASSERT_NE(wall, nullptr);
    // The expected colour is looked up in the asset manifest by the name of the backdrop's sprite,
    // so the wall has to follow when that fill changes. Its alpha must be 1 whatever the fill's
    // own is.
    const auto* ground = Platform::AssetLoader::Current().Manifest().Find(
        Platform::UiDriver::Get<Platform::SpriteRenderer>("World/Background")->GetSprite()->Name);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(wall->Tint, (Platform::Color{ground->Recipe.Fill.r, ground->Recipe.Fill.g, ground->Recipe.Fill.b, 1}));
    Vector2 min, max;
    wall->WorldBounds(min, max);
    const auto bounds = Drag().CameraBounds;
    // At the widest zoom of 30 the view reaches 30 units above and below the camera, and on a 1080
    // by 1920 screen 16.875 to each side. With a right bound of 5, the wall would have to reach x
    // = 21.875.
    const float halfHeight = Zoom().MaxZoom;
    const float halfWidth = halfHeight * static_cast<float>(SCREEN_WIDTH) / static_cast<float>(SCREEN_HEIGHT);
    EXPECT_LE(min.x, bounds.Min.x - halfWidth);
    EXPECT_GE(max.x, bounds.Max.x + halfWidth);
    EXPECT_LE(min.y, bounds.Min.y - halfHeight);
    EXPECT_GE(max.y, bounds.Max.y + halfHeight);
}
