/*
 * Runs the whole game inside a test, on fake services, a data folder of its own and a clock the
 * fixture controls, and plays it frame by frame. SetUp makes the sandbox, then the environment,
 * then boots; Restart wipes the runtime and the statics but keeps the sandbox, so a second start
 * finds the first one's data. The clock is computed from played time and a time-away offset, both
 * carried across restarts. The tap, drag and pinch helpers end with a played frame, so their
 * effect can be checked as soon as they return.
 */
#include "scenarios/support/main_scene_fixture.h"

#include <cmath>

#include "game/architecture/save_system.h"
#include "game/program/boot_scene.h"
#include "game/program/bootstrap.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/support/tap_pace.h"
#include "game/world/world_manager.h"
#include "platform/core/static_resets.h"
#include "platform/input/input.h"
#include "platform/persistence/data_folder.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/camera.h"

namespace TestSupport {

namespace {

// Hands the platform the fakes the fixture holds on to, so the replies a test scripts and the
// calls it counts are those of the running game. Runs again on every restart, after the statics
// have been reset.
void InstallFakes(const Platform::FakeServices& fakes) {
    using Platform::Services;
    Services::SetGamingServices(fakes.Gaming);
    Services::SetAuthentication(fakes.Authentication);
    Services::SetDeviceGames(fakes.DeviceGames);
    Services::SetCloudSave(fakes.CloudSave);
    Services::SetCloudCode(fakes.CloudCode);
    Services::SetRemoteSettings(fakes.RemoteSettings);
    Services::SetAnalytics(fakes.Analytics);
    Services::SetNetwork(fakes.Network);
    Services::SetNotifications(fakes.Notifications);
    Services::SetAds(fakes.Ads);
    Services::SetReview(fakes.Review);
    Services::SetLinks(fakes.Links);
}

}  // namespace

void MainSceneFixture::SetUp() {
    _sandbox = std::make_unique<PlatformSandbox>();
    InstallEnvironment(true);
    // The result can be dropped because Boot records its own failure.
    if (AutoBoot()) Boot();
}

void MainSceneFixture::TearDown() {
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    // The clock source captures this fixture, so it has to be removed before the fixture is
    // destroyed.
    Platform::Clock::Reset();
    Platform::Screen::Reset();
    // Last, so the data folder is still there while the runtime and the statics are taken down.
    _sandbox.reset();
}

void MainSceneFixture::InstallEnvironment(bool freshServices) {
    Platform::DataFolder::SetOverride(Data().Path());
    Platform::Screen::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    // The first call always creates the services. Later ones keep them, with their counts and
    // scripted replies, unless fresh ones are asked for.
    if (freshServices || !_services) _services = std::make_shared<Platform::FakeServices>();
    InstallFakes(*_services);
    Platform::Clock::SetSource([this] { return Now(); });
    // An empty age leaves the gate to the player.
    Architecture::Core::Bootstrap::SetScriptedAge(Age());
}

// Played time is cut to whole milliseconds and added to the start time along with the time away:
// 10 s from earlier runs, 2.5 s in this one and 90 minutes away give the start plus 90 minutes and
// 12.5 s.
Platform::UtcTime MainSceneFixture::Now() const {
    const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(_timeBase + Platform::Runtime::Current().Time()));
    return StartTime() + played + _clockOffset;
}

void MainSceneFixture::StartBoot(int frames) {
    Scenes::BootScene::Start();
    Step(frames);
}

bool MainSceneFixture::IsRunning() const {
    return Architecture::Core::Bootstrap::Stage() == Architecture::Core::StartupStage::Running;
}

bool MainSceneFixture::Boot(int maxFrames) {
    Scenes::BootScene::Start();
    const bool running = StepUntil([this] { return IsRunning(); }, maxFrames);
    // Not fatal, so the caller gets false and decides whether to go on; the message carries the
    // stage reached and the reason.
    EXPECT_TRUE(running) << "the start-up did not reach the running workshop; stage "
                         << static_cast<int>(Architecture::Core::Bootstrap::Stage()) << " "
                         << Architecture::Core::Bootstrap::FailureMessage();
    if (running) Step();
    if (running && !PlaysTutorial()) SetAsideTutorial();
    return running;
}

// Destroys the tutorial and unblocks saving in its place, since a tutorial that never finishes
// cannot do so. Without a tutorial in the scene, saving is left as it is.
void MainSceneFixture::SetAsideTutorial() {
    auto* tutorial = Platform::Runtime::Current().Scenes().FindObjectOfType<UI::TutorialManager>();
    if (!tutorial) return;
    Platform::Destroy(tutorial->GetGameObject());
    System<Architecture::Core::SaveSystem>().UnblockSaving();
    Step();
}

// Quits first, while the objects that save on quitting are still alive. The played time must be
// added before the reset, which starts the runtime's count again; otherwise the clock would jump
// back.
bool MainSceneFixture::Restart(bool freshServices, std::chrono::milliseconds away) {
    Platform::Runtime::Current().Quit();
    _timeBase += Platform::Runtime::Current().Time();
    _clockOffset += away;
    Platform::Runtime::Reset();
    Platform::StaticResets::ResetAll();
    Platform::Clock::Reset();
    InstallEnvironment(freshServices);
    return Boot();
}

void MainSceneFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(FRAME);
}

void MainSceneFixture::StepSeconds(double seconds) { Platform::Runtime::Current().StepSeconds(seconds, FRAME); }

// Checks before each frame and once more after the last: a limit of 3 means up to four checks and
// three frames, and a limit of 0 a single check.
bool MainSceneFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool MainSceneFixture::TapButton(const std::string& pathOrName) {
    return TapButton(Platform::UiDriver::Resolve(pathOrName));
}

// Taps the centre of the object through hit testing and returns true only if its own handler took
// the tap and could be used. An object that is missing or hidden still costs one frame and gives
// false.
bool MainSceneFixture::TapButton(Platform::GameObject* object) {
    TestSupport::WaitOutTapGuard(FRAME);
    if (!object || !object->ActiveInHierarchy()) {
        Step();
        return false;
    }
    // Taken before the click, which may hide the button with its panel.
    Platform::GameObject* handler = Platform::EventSystem::FindClickHandlerObject(object);
    const auto* button = handler ? handler->GetComponent<Platform::Button>() : nullptr;
    // A handler without a Button component counts as usable; a Button has to be interactable.
    const bool takes = handler && (!button || button->IsInteractable());
    Platform::GameObject* taker = Platform::EventSystem::ClickAt(Platform::UiDriver::CenterOf(object));
    Step();
    // With a popup on top the taker is another object or none, so the result is false even though
    // the button itself was ready.
    return takes && taker == handler;
}

bool MainSceneFixture::TouchButton(const std::string& pathOrName) {
    TestSupport::WaitOutTapGuard(FRAME);
    return Platform::UiDriver::Tap(pathOrName, FRAME);
}

// Does nothing when no popup is shown, so it can be called after any build. Time is played first,
// because the collect button must then accept the tap.
void MainSceneFixture::CollectNewCreatureReveal() {
    constexpr const char* REVEAL = "Canvas/CreatureUnlockPopup/Root";
    if (!IsShown(REVEAL)) return;
    StepSeconds(3.1);
    EXPECT_TRUE(TapButton(std::string(REVEAL) + "/Panel/Buttons/CollectButton"));
}

bool MainSceneFixture::IsShown(const std::string& pathOrName) const {
    return Platform::UiDriver::IsVisible(pathOrName);
}

std::string MainSceneFixture::LabelText(const std::string& pathOrName) const {
    return Platform::UiDriver::LabelText(pathOrName);
}

Platform::GameObject* MainSceneFixture::Find(const std::string& pathOrName) const {
    return Platform::UiDriver::Resolve(pathOrName);
}

Platform::Vector2 MainSceneFixture::ScreenPointOf(Platform::Vector3 world) const {
    const auto* camera = Platform::Camera::Main();
    EXPECT_NE(camera, nullptr) << "no main camera";
    // The check above does not end the function, so a missing camera gives the zero point instead
    // of a null access.
    return camera ? camera->WorldToScreenPoint(world) : Platform::Vector2{};
}

Platform::Vector2 MainSceneFixture::ScreenPointOfCell(const World::GridCell& cell) const {
    auto* world = Architecture::Engine::Interface()->GetSystem<World::WorldManager>();
    return ScreenPointOf(world->GridToWorld(cell));
}

void MainSceneFixture::TapScreen(Platform::Vector2 point, int heldFrames, std::optional<Platform::Vector2> liftAt) {
    Platform::Input::BeginTouch(0, point);
    Step(heldFrames);
    // The finger moves and a frame is played before it lifts, so the game sees it at the new point
    // first.
    if (liftAt) {
        Platform::Input::MoveTouch(0, *liftAt);
        Step();
    }
    Platform::Input::EndTouch(0);
    Step();
}

// Moves in equal parts and plays a frame for each: four steps pass a quarter, a half and three
// quarters before reaching the end. With no steps the finger lifts where it landed.
void MainSceneFixture::DragScreen(Platform::Vector2 from, Platform::Vector2 to, int steps) {
    Platform::Input::BeginTouch(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Platform::Input::MoveTouch(0, from + (to - from) * t);
        Step();
    }
    Platform::Input::EndTouch(0);
    Step();
}

// Both fingers land before the first frame and stay level on either side of the centre. A gap of
// 200 with a spread of 100 in two steps goes to 250 and 300, the fingers 125 and then 150 from the
// centre; a negative spread closes them.
void MainSceneFixture::PinchScreen(Platform::Vector2 centre, float startGap, float spread, int steps) {
    const Platform::Vector2 axis{1, 0};
    auto at = [&](float gap, int finger) { return centre + axis * (finger == 0 ? -gap / 2 : gap / 2); };
    Platform::Input::BeginTouch(0, at(startGap, 0));
    Platform::Input::BeginTouch(1, at(startGap, 1));
    Step();
    for (int i = 1; i <= steps; ++i) {
        const float gap = startGap + spread * static_cast<float>(i) / static_cast<float>(steps);
        Platform::Input::MoveTouch(0, at(gap, 0));
        Platform::Input::MoveTouch(1, at(gap, 1));
        Step();
    }
    Platform::Input::EndTouch(0);
    Platform::Input::EndTouch(1);
    Step();
}

}  // namespace TestSupport
