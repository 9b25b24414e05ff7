// The ad overlay and the age question in the real window under a virtual X server: drawn where the
// interface puts them, and answered with the mouse (and the keyboard for the age).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/architecture/tos_manager.h"
#include "game/common/helper.h"
#include "game/program/bootstrap.h"
#include "game/program/game_loop.h"
#include "game/ui/sliding_toggle.h"
#include "game/vocabulary/game_constants.h"
#include "platform/core/clock.h"
#include "platform/core/static_resets.h"
#include "platform/persistence/player_prefs.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/services/local_ad_overlay.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"
#include "window/window_fixture.h"

using Architecture::Core::Bootstrap;
using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;
using Architecture::Core::StartupStage;
using Platform::UiDriver;

namespace {

using Shot = TestSupport::Picture;

// A path that finds nothing gives a default rectangle instead of a null dereference, so callers
// learn of a wrong path only through their later checks.
Platform::Rect BoxOf(const std::string& path) {
    auto* object = UiDriver::Find(path);
    return object ? object->GetComponent<Platform::RectTransform>()->WorldRect() : Platform::Rect{};
}

// The mouse as the player moves it: SDL events at a screen point (origin bottom-left).
void Mouse(Uint32 type, Platform::Vector2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(at.x);
    // SDL's y runs down from the top: at height 800, a point at y 100.6 is cut to 100 and sent as
    // 700.
    event.button.y = Platform::Screen::Height() - static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

void Type(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; the event was zeroed, so the text stays
    // terminated, and longer text is cut.
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

// A script of steps, each run on the first frame its condition holds after the previous one ran.
class Script {
public:
    void Then(std::function<bool()> when, std::function<void()> action) {
        _steps.push_back({std::move(when), std::move(action)});
    }
    // The count starts when this step becomes the current one, since its condition is not asked
    // before. After a step run at frame 10, After(2) counts down to 1 at frame 11 and runs at
    // frame 12. The counter is shared because std::function may copy the lambda, and the copies
    // must count together.
    void After(int frames, std::function<void()> action) {
        auto counter = std::make_shared<int>(frames);
        Then([counter] { return --*counter <= 0; }, std::move(action));
    }
    void Install() {
        // The hook keeps a pointer to this script, so the script must stay in place and outlive
        // the run.
        Platform::Runtime::Current().AddPhaseHook(Platform::FramePhase::Input, [this](float) {
            // At most one step runs per frame, and `_next` has moved on before the action is
            // called. An action must not add steps: growing the vector could move the very
            // function that is running.
            if (_next < _steps.size() && _steps[_next].When()) _steps[_next++].Action();
        });
    }
    bool Finished() const { return _next == _steps.size(); }

private:
    struct Step {
        std::function<bool()> When;
        std::function<void()> Action;
    };
    std::vector<Step> _steps;
    std::size_t _next = 0;
};

class ServicePopupsWindowTest : public TestSupport::WindowRunFixture {
protected:
    int Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", TestSupport::ReturningPlayerFolder(_folder / "data")});
        ProgramOptions options;
        std::string error;
        // gtest's ASSERT macros return without a value and so cannot stand in a function returning
        // int; a failed parse is recorded and the run goes on.
        EXPECT_TRUE(ProgramOptions::TryParse(args, options, error)) << error;
        return GameLoop::Run(options);
    }
    std::string File(const std::string& name) const { return (_folder / name).string(); }
    static bool Running() { return Bootstrap::Stage() == StartupStage::Running; }
    // A press now and the release two frames later, at the centre of the object.
    static void Click(Script& script, const std::string& path) {
        // The path is looked up when the step runs, not when the script is written, so it may name
        // an object that appears only later.
        script.Then([] { return true; },
                    [path] { Mouse(SDL_MOUSEBUTTONDOWN, UiDriver::CenterOf(UiDriver::Find(path))); });
        script.After(2, [path] { Mouse(SDL_MOUSEBUTTONUP, UiDriver::CenterOf(UiDriver::Find(path))); });
        // Gives the game two more frames to act on the release before the script moves on.
        script.After(2, [] {});
    }
};

}  // namespace

TEST_F(ServicePopupsWindowTest, TheAdOverlayIsDrawnOverTheWorkshopWithItsCountdown) {
    Script script;
    script.Then(Running, [] { Architecture::Core::Helper::RequestRewardedAd("BEETLEBOOST", [](bool) {}); });
    script.Install();
    // Ninety frames end the run while the countdown is still going, which the label check below
    // relies on.
    ASSERT_EQ(Run({"--frames", "90", "--age", "30", "--screenshot", File("ad.png")}), 0);
    ASSERT_TRUE(script.Finished());
    ASSERT_TRUE(UiDriver::IsVisible(Platform::LocalAdOverlay::OBJECT_NAME));
    EXPECT_NE(UiDriver::LabelText("LocalAdOverlay/Screen/Countdown").find("Reward in"), std::string::npos);

    const Shot shot = TestSupport::ReadPicture(File("ad.png"));
    ASSERT_EQ(shot.Width, 450);
    ASSERT_EQ(shot.Height, 800);
    const std::uint8_t* backdrop = shot.At(6, 6);
    EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 90) << "the dark backdrop covers the workshop";
    const Platform::Rect screen = BoxOf("LocalAdOverlay/Screen");
    const std::uint8_t* panel = shot.At(screen.X + 4, screen.Y + 4);
    // Each channel is the colour's fraction times 255: 0.22 gives 56, 0.2 gives 51 and 0.4 gives
    // 102.
    EXPECT_NEAR(panel[0], 56, 4);  // 0.22, 0.2, 0.4
    EXPECT_NEAR(panel[1], 51, 4);
    EXPECT_NEAR(panel[2], 102, 4);
    EXPECT_GT(shot.BrightIn(BoxOf("LocalAdOverlay/Screen/Countdown"), 600), 40) << "the countdown's white letters";
    const Platform::Rect close = BoxOf("LocalAdOverlay/CloseButton");
    EXPECT_GT(shot.BrightIn(close, 600), static_cast<int>(close.Width * close.Height / 2)) << "the light close button";
}

TEST_F(ServicePopupsWindowTest, TheMouseSkipsTheAdEarlyAndCompletesItAfterTheCountdown) {
    std::vector<bool> answers;
    auto request = [&answers] {
        Architecture::Core::Helper::RequestRewardedAd("BEETLEBOOST",
                                                      [&answers](bool watched) { answers.push_back(watched); });
    };
    auto overlayShown = [] { return UiDriver::IsVisible(Platform::LocalAdOverlay::OBJECT_NAME); };
    Script script;
    script.Then(Running, request);
    // An empty step that only waits, so the 30 frames are counted from the overlay's appearance
    // and not from the request.
    script.Then(overlayShown, [] {});
    script.After(30, [] {});
    Click(script, "LocalAdOverlay/CloseButton");
    // The second ad is asked for only once the first has been answered, so the two cannot mix.
    script.Then([&answers] { return answers.size() == 1; }, request);
    script.Then(overlayShown, [] {});
    // These 360 frames must outlast the countdown, or the second close would count as another
    // skip.
    script.After(6 * 60, [] {});
    Click(script, "LocalAdOverlay/CloseButton");
    script.Install();
    ASSERT_EQ(Run({"--frames", "900", "--age", "30"}), 0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(answers, (std::vector<bool>{false, true}))
        << "closed early it is skipped; after the countdown it completes";
    EXPECT_FALSE(UiDriver::IsVisible(Platform::LocalAdOverlay::OBJECT_NAME));
}

TEST_F(ServicePopupsWindowTest, TheAgeQuestionIsDrawnOnTheFirstStart) {
    // No --age here, which leaves the start-up waiting at the question.
    ASSERT_EQ(Run({"--frames", "40", "--screenshot", File("gate.png")}), 0);
    ASSERT_EQ(Bootstrap::Stage(), StartupStage::AtAgeGate);
    const Shot gate = TestSupport::ReadPicture(File("gate.png"));
    ASSERT_EQ(gate.Width, 450);
    const Platform::Rect panel = BoxOf("BootCanvas/AgeGate/Root/Panel");
    const std::uint8_t* inside = gate.At(panel.X + 4, panel.Y + 4);
    EXPECT_NEAR(inside[0], 242, 3);  // the shared dialogs' panel, 0.95, 0.92, 0.85
    EXPECT_NEAR(inside[1], 235, 3);
    EXPECT_NEAR(inside[2], 217, 3);
    const std::uint8_t* outside = gate.At(4, 4);
    EXPECT_LT(outside[0] + outside[1] + outside[2], 240) << "the shade darkens what lies beneath";
    const Platform::Rect header = BoxOf("BootCanvas/AgeGate/Root/Panel/Header");
    // The header's area less its bright pixels leaves the dark ones: in a box of 10000 with 9900
    // bright, 100 are left, and more than 40 pass.
    EXPECT_GT(static_cast<int>(header.Width * header.Height) - gate.BrightIn(header, 600), 40)
        << "the question's dark letters";
}

TEST_F(ServicePopupsWindowTest, TheAgeQuestionIsAnsweredWithTheMouseAndKeyboard) {
    Script script;
    // The stage alone is not enough: the click that follows needs the question on screen.
    script.Then(
        [] { return Bootstrap::Stage() == StartupStage::AtAgeGate && UiDriver::IsVisible("BootCanvas/AgeGate/Root"); },
        [] {});
    Click(script, "BootCanvas/AgeGate/Root/Panel/AgeInput");
    script.Then([] { return true; }, [] { Type("30"); });
    script.After(2, [] {});
    Click(script, "BootCanvas/AgeGate/Root/Panel/ContinueButton");
    script.Then(Running, [] {});
    script.Install();
    ASSERT_EQ(Run({"--frames", "300"}), 0);
    EXPECT_TRUE(script.Finished()) << "the start-up went on past the question";
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(Architecture::Core::GameConstants::HASKASKEDFORAGE), 1);
    // The default of -1 tells a missing entry from a stored 0, so the test fails if the answer was
    // never saved.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(Architecture::Core::GameConstants::ISUNDERAGE, -1), 0);
}

TEST_F(ServicePopupsWindowTest, ThePrivacyScreenShowsItsSwitchesAndTheMouseFlipsThem) {
    Architecture::Core::TOSManager* screen = nullptr;
    Script script;
    script.Then(Running, [&screen] {
        screen = UiDriver::Find("Canvas/ConsentScreen")->GetComponent<Architecture::Core::TOSManager>();
        screen->Open();
    });
    script.After(3, [] {});
    Click(script, "Canvas/ConsentScreen/Root/Panel/AdsRow/Toggle");
    script.Install();
    ASSERT_EQ(Run({"--frames", "90", "--age", "30", "--screenshot", File("consent.png")}), 0);
    // Also guards the pointer: `screen` is set by the script's first step and is still null if
    // that never ran.
    ASSERT_TRUE(script.Finished());
    EXPECT_FALSE(screen->AdsSectionToggle->Value()) << "the click turned personalised ads off";
    EXPECT_TRUE(screen->AnalyticsToggle->Value());

    const Shot shot = TestSupport::ReadPicture(File("consent.png"));
    ASSERT_EQ(shot.Width, 450);
    // The switches' tracks: grey when off, green when on.
    const Platform::Rect off = BoxOf("Canvas/ConsentScreen/Root/Panel/AdsRow/Toggle");
    const Platform::Rect on = BoxOf("Canvas/ConsentScreen/Root/Panel/AnalyticsRow/Toggle");
    // Sampled three pixels in from opposite ends, the right for the switch that is off and the
    // left for the one that is on, where the track is expected to show.
    const std::uint8_t* grey = shot.At(off.XMax() - 3, off.Y + off.Height / 2);
    const std::uint8_t* green = shot.At(on.X + 3, on.Y + on.Height / 2);
    EXPECT_NEAR(grey[0], grey[1], 6);
    EXPECT_GT(green[1], green[0] + 40);
}
