/*
 * Exercises small layout components in scenes built from code: fitting a rect to the safe area,
 * covering a picture, sitting over a target on another canvas, turning a spinner and writing the
 * version. Load runs a builder as a scene, so fields set in it are in place when the components
 * wake. Safe area, picture and version results are read as soon as Load returns; the repositioning
 * and the spinner need Steps as well.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/common/game_version.h"
#include "game/screen_manager/element_test_support.h"
#include "game/ui/keep_aspect_ratio.h"
#include "game/ui/reposition_on_awake.h"
#include "game/ui/safe_area_canvas.h"
#include "game/ui/small_loading_screen.h"
#include "game/ui/version_text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/screen.h"

using namespace UI;
using ElementTestSupport::MakeRect;

namespace {

class LayoutWidgetsTest : public ElementTestSupport::UiTest {
protected:
    // Builds the objects the way a scene load does: fields first, creation callbacks after.
    void Load(std::function<void()> build) {
        auto& scenes = Platform::Runtime::Current().Scenes();
        // The scene is loaded within the call, so builders may capture the test's locals by
        // reference and the test can use the pointers right after.
        scenes.Register("Widgets", [build](Platform::Scene&) { build(); });
        scenes.LoadScene("Widgets");
    }
};

void ExpectAnchors(const Platform::RectTransform* rect, Platform::Vector2 min, Platform::Vector2 max) {
    EXPECT_NEAR(rect->AnchorMin().x, min.x, 1e-5f);
    EXPECT_NEAR(rect->AnchorMin().y, min.y, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().x, max.x, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().y, max.y, 1e-5f);
}

}  // namespace

TEST_F(LayoutWidgetsTest, TheSafeAreaRectTakesTheSideAndTopInsetsButReachesTheBottomEdge) {
    struct Case {
        const char* Name;
        Platform::Rect Safe;
        Platform::Vector2 Min, Max;
    };
    // On a 1000 by 2000 screen with y counted from the bottom, a safe height of 1900 gives a top
    // anchor of 1900 / 2000 = 0.95, and sides from 50 to 950 give 0.05 and 0.95. In the first row
    // the safe rect starts at 80, but the bottom anchor stays 0.
    const std::vector<Case> cases = {
        {"80 pixels kept free at the bottom", {0, 80, 1000, 1920}, {0, 0}, {1, 1}},
        {"a notch of 100 pixels at the top", {0, 0, 1000, 1900}, {0, 0}, {1, 0.95f}},
        {"rounded sides of 50 pixels", {50, 0, 900, 2000}, {0.05f, 0}, {0.95f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetEverything();
        // Screen size and safe area come after the reset and before Load, because the anchors are
        // worked out while the scene loads.
        Platform::Screen::SetSize(1000, 2000);
        Platform::Screen::SetSafeArea(c.Safe);
        Platform::RectTransform* fitted = nullptr;
        Load([&] {
            auto* canvas = ElementTestSupport::MakeCanvas();
            fitted = MakeRect("Safe", canvas)->GetComponent<Platform::RectTransform>();
            canvas->AddComponent<SafeAreaCanvas>()->safeAreaTransform = fitted;
        });
        ExpectAnchors(fitted, c.Min, c.Max);
    }
}

TEST_F(LayoutWidgetsTest, SafeAreaWithoutATargetDoesNothing) {
    SafeAreaCanvas* safe = nullptr;
    Load([&] { safe = ElementTestSupport::MakeCanvas()->AddComponent<SafeAreaCanvas>(); });
    safe->ApplySafeArea();
    // The builder never assigns canvas, so the component has found it by itself, even with no
    // safeAreaTransform to fit.
    EXPECT_TRUE(safe->canvas.IsAlive());
}

TEST_F(LayoutWidgetsTest, TheDisplayedPictureKeepsItsAspectInsideTheTargetRect) {
    struct Case {
        float Aspect, Width, Height;
        Platform::Vector2 Shown;
    };
    // Aspect is width over height. At 4 in a 200 by 100 rect the width limits, giving 200 / 4 = 50
    // high; at 1 the height limits, giving 100 * 1 wide.
    const std::vector<Case> cases = {
        {1, 200, 100, {100, 100}},
        {4, 200, 100, {200, 50}},
        {0.5f, 100, 100, {50, 100}},
        {2, 200, 100, {200, 100}},
    };
    for (const auto& c : cases) {
        const auto shown = KeepAspectRatio::DisplayedSize(c.Aspect, c.Width, c.Height);
        EXPECT_FLOAT_EQ(shown.x, c.Shown.x);
        EXPECT_FLOAT_EQ(shown.y, c.Shown.y);
    }
}

TEST_F(LayoutWidgetsTest, KeepAspectRatioCoversExactlyTheVisiblePictureCentredInTheParent) {
    auto square = std::make_shared<Platform::Sprite>();
    square->Name = "Square";
    square->Width = square->Height = 64;
    Platform::RectTransform* own = nullptr;
    Load([&] {
        auto* canvas = ElementTestSupport::MakeCanvas();
        auto* frame = Platform::GameObject::Create("Frame", canvas);
        frame->AddComponent<Platform::RectTransform>()->Setup({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200},
                                                              {0, 0});
        auto* picture = Platform::GameObject::Create("Picture", frame);
        picture->AddComponent<Platform::RectTransform>()->Setup({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100},
                                                                {0, 0});
        auto* image = picture->AddComponent<Platform::Image>();
        image->SetSprite(square);
        auto* overlay = Platform::GameObject::Create("Overlay", frame);
        own = overlay->AddComponent<Platform::RectTransform>();
        overlay->AddComponent<KeepAspectRatio>()->TargetImage = image;
    });
    // The square fits the 200 by 100 picture as 100 by 100. Centred in the 400 by 200 frame it
    // runs from 150 to 250 across and 50 to 150 up, which gives 150 / 400 = 0.375 and 50 / 200 =
    // 0.25.
    ExpectAnchors(own, {0.375f, 0.25f}, {0.625f, 0.75f});
    EXPECT_EQ(own->Size(), (Platform::Vector2{100, 100}));
}

TEST_F(LayoutWidgetsTest, RepositionPlacesItselfOverItsTargetOnceLayoutHasSettled) {
    Platform::RectTransform* own = nullptr;
    Platform::RectTransform* target = nullptr;
    Load([&] {
        auto* hud = ElementTestSupport::MakeCanvas("Hud");
        target = Platform::GameObject::Create("Button", hud)->AddComponent<Platform::RectTransform>();
        target->Setup({0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {300, 400});
        auto* overlay = ElementTestSupport::MakeCanvas("Overlay");
        auto* pointer = Platform::GameObject::Create("Pointer", overlay);
        own = pointer->AddComponent<Platform::RectTransform>();
        auto* reposition = pointer->AddComponent<RepositionOnAwake>();
        reposition->Target = target;
        reposition->Offset = {0, 50};
    });
    const auto before = own->WorldPosition();
    Step();
    EXPECT_EQ(own->WorldPosition(), before) << "it waits for the end of two frames";
    Step();
    // Offset is in canvas units while world positions include the canvas scale, so the 50 has to
    // be multiplied before comparing.
    const float scale = own->GetCanvas()->ScaleFactor();
    const auto placed = own->WorldPosition();
    EXPECT_NE(placed, before);
    EXPECT_NEAR(placed.x, target->WorldPosition().x, 0.01f);
    EXPECT_NEAR(placed.y, target->WorldPosition().y + 50 * scale, 0.01f);
}

// A camera canvas whose screen is its world shifted and halved.
struct ShiftingCamera : Platform::IScreenCamera {
    // The two directions undo each other: world (300, 400) goes to screen (1150, 200) and back to
    // (300, 400). The shift makes a skipped conversion easy to tell from a right one.
    Platform::Vector2 WorldToScreenPoint(Platform::Vector3 world) const override {
        return {world.x * 0.5f + 1000, world.y * 0.5f};
    }
    Platform::Vector3 ScreenToWorldPoint(Platform::Vector2 screen) const override {
        return {(screen.x - 1000) * 2, screen.y * 2, 0};
    }
};

TEST_F(LayoutWidgetsTest, RepositionGoesThroughTheCamerasOfBothCanvases) {
    ShiftingCamera camera;
    struct Case {
        const char* Name;
        bool TargetOnCamera, OwnOnCamera;
    };
    for (const Case& c : {Case{"target canvas has a camera", true, false}, Case{"own canvas has a camera", false, true},
                          Case{"both", true, true}}) {
        SCOPED_TRACE(c.Name);
        Platform::RectTransform* own = nullptr;
        Platform::RectTransform* target = nullptr;
        Load([&] {
            auto* hud = ElementTestSupport::MakeCanvas("Hud");
            if (c.TargetOnCamera) hud->GetComponent<Platform::Canvas>()->WorldCamera = &camera;
            target = Platform::GameObject::Create("Button", hud)->AddComponent<Platform::RectTransform>();
            target->Setup({0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {300, 400});
            auto* overlay = ElementTestSupport::MakeCanvas("Overlay");
            if (c.OwnOnCamera) overlay->GetComponent<Platform::Canvas>()->WorldCamera = &camera;
            auto* pointer = Platform::GameObject::Create("Pointer", overlay);
            own = pointer->AddComponent<Platform::RectTransform>();
            pointer->AddComponent<RepositionOnAwake>()->Target = target;
        });
        Step(2);
        const Platform::Vector3 world = target->WorldPosition();
        // Without a camera, world and screen points are taken as equal. The path is target world
        // to screen by the target's camera, then screen to own world by the own camera; with both
        // set, the two conversions cancel out.
        Platform::Vector2 screen = world.XY();
        if (c.TargetOnCamera) screen = camera.WorldToScreenPoint(world);
        Platform::Vector2 expected = screen;
        if (c.OwnOnCamera) expected = camera.ScreenToWorldPoint(screen).XY();
        EXPECT_NEAR(own->WorldPosition().x, expected.x, 0.01f);
        EXPECT_NEAR(own->WorldPosition().y, expected.y, 0.01f);
    }
}

TEST_F(LayoutWidgetsTest, TheSpinnerTurnsAQuarterDegreePerFrameOnlyWhileShown) {
    auto* canvas = ElementTestSupport::MakeCanvas();
    auto* loading = ElementTestSupport::MakeElement<SmallLoadingScreen>(canvas, "Loading");
    Step(3);
    loading->Initialise();
    // Spinner is set by hand under the screen's first child, after Initialise; the Steps before
    // Open show that a ready but closed screen does not turn it.
    loading->Spinner =
        MakeRect("Spinner", loading->GetGameObject()->GetChild(0))->GetComponent<Platform::RectTransform>();
    Step(3);
    EXPECT_FLOAT_EQ(loading->Spinner->LocalRotation(), 0);
    loading->Open(ScreenManager::ViewData());
    Step(4);
    // 4 frames at 0.25 degrees make 1. Closing stops the turning but keeps the angle, hence the
    // same value after four more frames.
    EXPECT_FLOAT_EQ(loading->Spinner->LocalRotation(), 1.0f);
    loading->Close();
    Step(4);
    EXPECT_FLOAT_EQ(loading->Spinner->LocalRotation(), 1.0f);
}

TEST_F(LayoutWidgetsTest, VersionTextWritesTheVersionWithAPrefix) {
    Platform::Label* label = nullptr;
    Load([&] {
        auto* object = MakeRect("Version", ElementTestSupport::MakeCanvas());
        // The label goes on the same object, since VersionText is given no reference to it.
        label = object->AddComponent<Platform::Label>();
        object->AddComponent<VersionText>();
    });
    EXPECT_EQ(label->Text(), std::string("v") + Game::GameVersion());
}
