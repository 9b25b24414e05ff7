/*
 * Runs the whole game loop and checks what it leaves behind: the screenshot's pixels, the live
 * objects, the log and the save file. Most cases add a hook to the input phase before calling
 * GameLoop::Run, and the hook acts on chosen frames while Run blocks. The runtime still stands
 * when Run returns, so a case can look up an object, take its place on the screen and read the
 * picture there. The last case instead starts the program as a separate process and judges it by
 * its exit code and files.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/definitions/station_definition.h"
#include "game/program/game_loop.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "game/world/grid_link.h"
#include "game/world/world_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/camera.h"
#include "platform/world/sprite_renderer.h"
#include "tests/window/window_fixture.h"

// These cases open the real window, so they run under a virtual X server (see tests/CMakeLists.txt).

using Architecture::Core::GameLoop;
using Architecture::Core::ProgramOptions;

namespace {

using TestSupport::Picture;

// Reads in binary so that two saves can be compared byte for byte. A file that can't be opened
// gives an empty string, not an error, so callers check for that where it matters.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WindowRunTest : public TestSupport::WindowRunFixture {};

}  // namespace

TEST_F(WindowRunTest, TheWindowShowsADialogOpenedDuringTheRunInItsColours) {
    // The test's way in: a few frames into the workshop, the game's message box opens, as it does
    // when something fails.
    auto& runtime = Platform::Runtime::Current();
    // Must be registered before Run, which returns only when the run is over. Opening at frame 20
    // of 30 leaves ten frames for the dialog to be laid out and drawn before the screenshot.
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&runtime](float) {
        if (runtime.FrameCount() == 20)
            ScreenManager::ViewManager::OpenPopup<UI::ConfirmationPopup>(ScreenManager::ViewData(
                UI::ConfirmationWindowData{"Oops!", "The ad could not be shown.", nullptr, "Ok", "", {}}));
    });
    const std::string shot = (_folder / "shot.png").string();
    const auto options =
        Options({"--frames", "30", "--age", "30", "--data-dir", ReturningPlayerFolder(), "--screenshot", shot});
    ASSERT_EQ(GameLoop::Run(options), 0);

    const Picture picture = TestSupport::ReadPicture(shot);
    // Also catches a screenshot that couldn't be read, whose width is 0.
    ASSERT_EQ(picture.Width, 450);
    ASSERT_EQ(picture.Height, 800);
    EXPECT_EQ(Platform::Screen::Width(), 450);  // the canvas scaler followed the window

    std::set<std::uint32_t> colours;
    // Each pixel takes four bytes; red, green and blue are packed into one number and alpha is
    // left out. The panel's 242, 235, 217 becomes 0xF2EBD9.
    for (std::size_t i = 0; i < picture.Rgba.size(); i += 4)
        colours.insert(picture.Rgba[i] << 16 | picture.Rgba[i + 1] << 8 | picture.Rgba[i + 2]);
    EXPECT_GT(colours.size(), 8u) << "the frame is nearly one flat colour";

    // The panel's own colour where nothing else lies on it: just inside its bottom-left corner.
    auto* popup = ScreenManager::ViewManager::AccessPopup<UI::ConfirmationPopup>();
    // The popup is still open after the run, because static state is cleared only in TearDown. Its
    // rectangle therefore matches the one in the picture.
    ASSERT_TRUE(popup && popup->IsOpen());
    auto* panel = popup->GetGameObject()->Find("Root/Panel");
    ASSERT_NE(panel, nullptr);
    const Platform::Rect box = panel->GetComponent<Platform::RectTransform>()->WorldRect();
    const std::uint8_t* inside = picture.At(box.X + box.Width * 0.04f, box.Y + box.Height * 0.04f);
    // The colour's fractions times 255: 0.95 gives 242.25, 0.92 gives 234.6 and 0.85 gives 216.75.
    // The tolerance of 3 takes in rounding and blending.
    EXPECT_NEAR(inside[0], 242, 3);  // 0.95, 0.92, 0.85
    EXPECT_NEAR(inside[1], 235, 3);
    EXPECT_NEAR(inside[2], 217, 3);
    // Outside it the shade darkens the floor.
    const std::uint8_t* outside = picture.At(4, 4);
    // The sum can reach 765, so this asks for an average below 67 per channel.
    EXPECT_LT(outside[0] + outside[1] + outside[2], 200);

    // The header's dark letters stand on the panel, inside the header's box.
    auto* header = panel->Find("Header");
    const Platform::Rect text = header->GetComponent<Platform::RectTransform>()->WorldRect();
    int dark = 0;
    for (float y = text.Y; y < text.YMax(); y += 1)
        for (float x = text.X; x < text.XMax(); x += 1) {
            // The bare panel sums to 242 + 235 + 217 = 694, far above 240, so it never counts as a
            // letter.
            const std::uint8_t* p = picture.At(x, y);
            if (p[0] + p[1] + p[2] < 240) ++dark;
        }
    EXPECT_GT(dark, 40) << "no text drawn in the header";
}

TEST_F(WindowRunTest, ABuiltStationStandsOnTheFloorWhereTheCameraShowsIt) {
    auto& runtime = Platform::Runtime::Current();
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&runtime](float) {
        // Later frames must not place the stations again. The run ends at frame 20, which leaves
        // ten frames to draw them.
        if (runtime.FrameCount() != 10) return;
        auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
        auto* library = Architecture::Core::DefinitionLibrary::instance();
        // This is the station whose colour is checked below, so its cell must match the one given
        // to StationObjectAt.
        world->AddStructure({0, -1, 0},
                            library->GetDefinitionByName<Definitions::StationDefinition>("EtherProductionStation"));
        world->AddStructure({1, -1, 0},
                            library->GetDefinitionByName<Definitions::StationDefinition>("WaterWellStation"));
        world->AddStructure({-1, 0, 0},
                            library->GetDefinitionByName<Definitions::StationDefinition>("CauldronStation"));
        runtime.Scenes().FindObjectOfType<World::GridLink>()->ShowGrid();
        // The still came with a new creature; its reveal would cover the floor.
        if (auto* reveal = ScreenManager::ViewManager::AccessPopup("UI.CreatureUnlockPopup")) reveal->Close();
    });
    const std::string shot = (_folder / "floor.png").string();
    ASSERT_EQ(GameLoop::Run(Options(
                  {"--frames", "20", "--age", "30", "--data-dir", ReturningPlayerFolder(), "--screenshot", shot})),
              0);
    const Picture picture = TestSupport::ReadPicture(shot);
    ASSERT_EQ(picture.Width, 450);

    // The still's hexagon, lilac (#B9A3E3), left of its glyph.
    auto* link = runtime.Scenes().FindObjectOfType<World::GridLink>();
    // Looked up after the run, in the scene that the last frame showed.
    ASSERT_NE(link, nullptr);
    auto* still = link->StationObjectAt({0, -1, 0});
    ASSERT_NE(still, nullptr);
    auto* renderer = still->GetComponentInChildren<Platform::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Platform::Camera* camera = Platform::Camera::Main();
    const Platform::Vector3 centre = renderer->GetTransform().Position();
    // The sprite's edge lies half its width from the centre, so 0.42 of the width lands 8% inside
    // the left edge, clear of the glyph in the middle. The camera turns that world position into
    // the screen point that Picture::At expects.
    const Platform::Vector2 at = camera->WorldToScreenPoint({centre.x - renderer->Size.x * 0.42f, centre.y, 0});
    const std::uint8_t* p = picture.At(at.x, at.y);
    // A tolerance of 8 around 0xB9, which is 185, accepts 177 to 193.
    EXPECT_NEAR(p[0], 0xB9, 8);
    EXPECT_NEAR(p[1], 0xA3, 8);
    EXPECT_NEAR(p[2], 0xE3, 8);
}

// The first start's age question answered as a player would: a click on the field, typing on the
// keyboard, a click on the button. The events go into the window's own event queue.
TEST_F(WindowRunTest, APlayerAnswersTheAgeQuestionWithTheMouseAndTheKeyboard) {
    // The object is looked up when the click is made, since it needn't exist when the hook is
    // registered. If it's missing, the ASSERT leaves the lambda before any event is pushed, and
    // the run continues with the failure recorded.
    auto click = [](const char* name) {
        auto* object = Platform::UiDriver::FindByName(name);
        ASSERT_NE(object, nullptr) << name;
        const Platform::Vector2 at = Platform::UiDriver::CenterOf(object);
        TestSupport::PushMouse(SDL_MOUSEBUTTONDOWN, at);
        TestSupport::PushMouse(SDL_MOUSEBUTTONUP, at);
    };
    auto& runtime = Platform::Runtime::Current();
    // Capturing by reference works because Run returns before these locals go out of scope. The
    // four frames between steps let the window read one step's events before the next arrives: the
    // field must have been clicked before the text comes.
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&](float) {
        const auto frame = runtime.FrameCount();
        if (frame == 30) click("AgeInput");
        if (frame == 34) {
            SDL_Event e{};
            // Typed characters reach an SDL program as text input events, apart from the key
            // presses. The event holds its text in a small fixed array, which the two digits and
            // their terminator fit.
            e.type = SDL_TEXTINPUT;
            std::strcpy(e.text.text, "30");
            SDL_PushEvent(&e);
        }
        if (frame == 38) click("ContinueButton");
    });
    // No --age here, unlike the other cases, so that the question is asked.
    ASSERT_EQ(GameLoop::Run(Options({"--frames", "90", "--data-dir", ReturningPlayerFolder()})), 0);
    EXPECT_EQ(Platform::UiDriver::FindByName("AgeGate"), nullptr);  // the boot scene is gone
    EXPECT_NE(Platform::Camera::Main(), nullptr);                   // and the workshop is there
    EXPECT_TRUE(std::filesystem::exists(_folder / "data" / "Idle_Main_Save.qmv"));
}

TEST_F(WindowRunTest, ClosingTheWindowEndsTheRunAndSaves) {
    auto& runtime = Platform::Runtime::Current();
    runtime.AddPhaseHook(Platform::FramePhase::Input, [&runtime](float) {
        if (runtime.FrameCount() != 40) return;
        // A marker in the log, so that the check below can tell a save made after closing from an
        // earlier one.
        Platform::Log::Write(Platform::LogLevel::Info, "closing the window");
        SDL_Event e{};
        // The event SDL sends when the last window is closed.
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
    // Must exist before Run so that it catches the run's lines.
    Platform::LogCapture log;
    // With an hour as the limit, an early end can only come from the quit event.
    ASSERT_EQ(GameLoop::Run(Options({"--seconds", "3600", "--age", "30", "--data-dir", ReturningPlayerFolder()})), 0);
    // The event is pushed at frame 40, which leaves a few frames for the loop to notice it and
    // stop.
    EXPECT_LT(GameLoop::FramesRun(), 50);
    EXPECT_TRUE(runtime.QuitRequested());
    // The game saved on its way out, after the window closed.
    const auto lines = log.Lines();
    const auto closed = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("closing the window") != std::string::npos;
    });
    // Without the marker the next search would start at the end and find nothing, hiding the real
    // cause.
    ASSERT_NE(closed, lines.end());
    // Starts at the marker, so a save completed before the window closed doesn't count.
    EXPECT_NE(std::find_if(closed, lines.end(),
                           [](const std::string& l) { return l.find("Local Save Complete") != std::string::npos; }),
              lines.end());
}

TEST_F(WindowRunTest, TheSameSeedAndFramesSaveTheSameGameInTheWindowAndHeadless) {
    // Each run has a data folder of its own, so the second doesn't load the first one's save.
    // Seed, frame count, age and starting time are the same for both; just the folder and the
    // headless switch differ.
    auto saveOf = [this](const std::string& name, bool headless) {
        Reset();
        Platform::ManualClock clock(Platform::MakeUtc(2026, 3, 14, 9, 30));
        // Installed after Reset, which puts the clock back as well. With a fixed time, any times
        // in the save can't differ between the runs.
        clock.Install();
        std::vector<std::string> args = {"--seed", "77", "--frames",   "240",
                                         "--age",  "30", "--data-dir", ReturningPlayerFolder(name)};
        if (headless) args.push_back("--headless");
        EXPECT_EQ(GameLoop::Run(Options(args)), 0);
        return ReadFile(_folder / name / "Idle_Main_Save.qmv");
    };
    const std::string windowSave = saveOf("window", false);
    const std::string headlessSave = saveOf("headless", true);
    // Two files that couldn't be read would both be empty and so compare equal.
    ASSERT_FALSE(windowSave.empty());
    EXPECT_EQ(windowSave, headlessSave);
}

TEST_F(WindowRunTest, TheProgramOpensItsWindowAndWritesTheScreenshotAndTheSave) {
    const std::filesystem::path data = ReturningPlayerFolder();
    const auto shot = _folder / "program.png";
    // IDLE_PROGRAM is the path to the program, set by the build. The paths are quoted in case they
    // hold spaces, and the error stream goes to a file because the log can't be captured from
    // another process.
    const std::string command = std::string("\"") + IDLE_PROGRAM + "\" --frames 30 --age 30 --data-dir \"" +
                                data.string() + "\" --screenshot \"" + shot.string() + "\" 2>\"" +
                                (_folder / "log.txt").string() + "\"";
    // Waits for the program to end; if it fails, its log is printed with the failure.
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(_folder / "log.txt");
    const Picture picture = TestSupport::ReadPicture(shot.string());
    EXPECT_EQ(picture.Width, 450);
    EXPECT_EQ(picture.Height, 800);
    // The seed file holds one key; the run replaces it with every system's.
    EXPECT_GT(std::filesystem::file_size(data / "Idle_Main_Save.qmv"), 200u);
    const std::string log = ReadFile(_folder / "log.txt");
    EXPECT_NE(log.find("Window open with the"), std::string::npos);
    // A log line with these words fails the case, and the whole log is shown to tell what was
    // reported.
    EXPECT_EQ(log.find("is missing"), std::string::npos) << log;
}
