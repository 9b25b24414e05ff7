// A new player's tutorial in the portrait window, clicked through with the mouse on what its
// highlights cover, pictured at a step whose arrow has swung onto its target. IDLE_SHOT_DIR keeps a
// copy of each picture for a look by eye.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/program/game_loop.h"
#include "game/screens/tutorial/tutorial_arrow.h"
#include "game/screens/tutorial/tutorial_button.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "window/window_fixture.h"

namespace {

using Architecture::Core::GameLoop;

// Looked up by path again at each use; OnFrame treats a missing object as not ready yet and waits
// for a later frame.
constexpr const char* HIGHLIGHT = "Canvas/Tutorial/TutorialHighlight";
constexpr const char* ARROW = "Canvas/Tutorial/TutorialArrow";

// One row of the table: Name ends the test's name and names its picture, Step is compared with
// CurrentStepIndex(), and Target is the path the highlight and arrow must lie on.
struct PointerCase {
    const char* Name;
    int Step;
    const char* Target;
};

// The pointing hand's yellow and orange, which nothing under the tutorial's targets shares.
bool IsPointerColour(const std::uint8_t* p) { return p[0] > 220 && p[1] > 100 && p[1] < 185 && p[2] < 90; }

class TutorialPointersWindowTest : public TestSupport::WindowRunFixture,
                                   public ::testing::WithParamInterface<PointerCase> {};

// Clicks each step's highlight once it shows, until the asked step; then ends the run on the frame
// where that step's arrow reaches its target.
struct TutorialClicker {
    // Stays the first member, because the test fills it by position with
    // TutorialClicker{pointer.Step}.
    int Step;
    int Cooldown = 0;
    bool Pressed = false;
    // The press point is kept so that the release lands on the same spot even if the highlight has
    // moved in between.
    Platform::Vector2 At{};
    bool Reached = false;

    void OnFrame() {
        auto* tutorial = Platform::Runtime::Current().Scenes().FindObjectOfType<UI::TutorialManager>();
        auto* highlightObject = Platform::UiDriver::Find(HIGHLIGHT);
        auto* highlight = highlightObject ? highlightObject->GetComponent<UI::TutorialButton>() : nullptr;
        if (!tutorial || !highlight) return;
        if (Pressed) {
            TestSupport::PushMouse(SDL_MOUSEBUTTONUP, At);
            Pressed = false;
            Cooldown = 10;
            return;
        }
        if (Cooldown > 0 && --Cooldown > 0) return;
        if (tutorial->CurrentStepIndex() < Step) {
            if (!highlight->IsShown()) return;
            At = Platform::UiDriver::CenterOf(highlightObject);
            TestSupport::PushMouse(SDL_MOUSEBUTTONDOWN, At);
            Pressed = true;
            return;
        }
        auto* arrowObject = Platform::UiDriver::Find(ARROW);
        auto* arrow = arrowObject ? arrowObject->GetComponent<UI::TutorialArrow>() : nullptr;
        if (!arrow || !arrow->IsShown() || !highlight->IsShown()) return;
        if (std::sin(Platform::Runtime::Current().Time() * arrow->WiggleSpeed) < 0.995) return;
        Reached = true;
        GameLoop::RequestStop();
    }
};

TEST_P(TutorialPointersWindowTest, TheStepsArrowIsDrawnOverItsTarget) {
    const PointerCase& pointer = GetParam();
    TutorialClicker clicker{pointer.Step};
    Platform::Runtime::Current().AddPhaseHook(Platform::FramePhase::Input, [&](float) { clicker.OnFrame(); });
    const std::string shot = (_folder / (std::string(pointer.Name) + ".png")).string();
    const std::string data = (_folder / "data").string();
    ASSERT_EQ(GameLoop::Run(Options({"--frames", "6000", "--age", "30", "--data-dir", data, "--screenshot", shot})), 0);
    ASSERT_TRUE(clicker.Reached) << "the tutorial never reached step " << pointer.Step;
    if (const char* keep = std::getenv("IDLE_SHOT_DIR"))
        std::filesystem::copy_file(shot,
                                   std::filesystem::path(keep) / (std::string("Tutorial") + pointer.Name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);

    auto* target = Platform::UiDriver::Find(pointer.Target);
    ASSERT_NE(target, nullptr);
    const Platform::Rect box = target->GetComponent<Platform::RectTransform>()->WorldRect();
    const Platform::Rect covered =
        Platform::UiDriver::Find(HIGHLIGHT)->GetComponent<Platform::RectTransform>()->WorldRect();
    EXPECT_NEAR(covered.X, box.X, 1) << "the highlight covers the target";
    EXPECT_NEAR(covered.Width, box.Width, 1);

    const TestSupport::Picture picture = TestSupport::ReadPicture(shot);
    ASSERT_EQ(picture.Width, 450);
    ASSERT_EQ(picture.Height, 800);
    // The pointer's pixels near the target: its finger reaches the middle, where the target is placed
    // by, while the hand stays mostly beside it, so that the target's label still reads.
    int inside = 0;
    double nearest = 1e9;
    const Platform::Rect near{box.X - box.Width, box.Y - box.Height, box.Width * 3, box.Height * 3};
    for (float y = near.Y; y < near.YMax(); y += 1)
        for (float x = near.X; x < near.XMax(); x += 1) {
            if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height || !IsPointerColour(picture.At(x, y)))
                continue;
            if (x >= box.X && x < box.XMax() && y >= box.Y && y < box.YMax()) ++inside;
            nearest = std::min(
                nearest, static_cast<double>(std::hypot(x - (box.X + box.Width / 2), y - (box.Y + box.Height / 2))));
        }
    // A fingertip's worth: the software renderer draws the hand's edge pixels a little differently.
    ASSERT_GT(inside, 10) << pointer.Name << ": no arrow drawn over the target";
    EXPECT_LT(nearest, 12) << pointer.Name << ": the finger stops short of the target's middle";
    EXPECT_LT(inside, box.Width * box.Height / 3) << pointer.Name << ": the hand covers its target";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialPointersWindowTest,
    ::testing::Values(PointerCase{"PlaceTheFirstStation", 1, "Canvas/TutorialBuildControls/PlaceButton"},
                      PointerCase{"PutTheNewCritterToWork", 2,
                                  "Canvas/CreatureUnlockPopup/Root/Panel/Buttons/EquipButton"},
                      PointerCase{"OpenTheBuildMenu", 4, "Canvas/HUD/SafeArea/ButtonBar/BuildButton"},
                      PointerCase{"OpenTheRewardTrack", 9, "Canvas/WorkshopLevel/LevelButton"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
