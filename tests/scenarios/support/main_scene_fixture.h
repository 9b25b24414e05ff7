#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/architecture/engine.h"
#include "game/vocabulary/grid_cell.h"
#include "platform/core/clock.h"
#include "platform/core/math.h"
#include "platform/persistence/temp_folder.h"
#include "platform/runtime/game_object.h"
#include "platform/services/fakes/fake_services.h"

namespace TestSupport {

// Boots the game through its real start-up (boot scene, start-up routine, save load, "MainScene",
// clock) on a fresh temporary data folder with scripted services, and drives it as a player would:
// taps on interface buttons through the UI driver and touches on the floor.
//
// Derive from it; SetUp boots to the running workshop unless AutoBoot() is false. Game time and
// UTC time move together: UTC starts at StartTime() and follows the frames stepped.
class MainSceneFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr int SCREEN_WIDTH = 1080;
    static constexpr int SCREEN_HEIGHT = 1920;

    void SetUp() override;
    void TearDown() override;

    // Overridables, read by SetUp.
    virtual bool AutoBoot() const { return true; }
    // The answer typed into the first start's age gate; none leaves the gate waiting.
    virtual std::optional<int> Age() const { return 30; }
    virtual Platform::UtcTime StartTime() const { return Platform::MakeUtc(2026, 6, 1, 9, 0, 0); }
    // A new game opens on the tutorial. Suites about other areas have it put aside at each boot:
    // its object removed and saving unblocked, the tutorial flag left as it was.
    virtual bool PlaysTutorial() const { return false; }

    // Starts the boot scene and steps until "MainScene" runs with the clock going; false (with a
    // test failure) when it does not get there within `maxFrames`.
    bool Boot(int maxFrames = 600);
    // Loads the boot scene and steps `frames` frames, wherever the start-up stands then.
    void StartBoot(int frames = 1);
    // A second start of the program on the same data folder: the first one quits, `away` passes,
    // then a fresh runtime with fresh statics boots, the files kept. The services keep their
    // scripted state unless `freshServices`.
    bool Restart(bool freshServices = false, std::chrono::milliseconds away = std::chrono::milliseconds(0));
    bool IsRunning() const;

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the condition holds; false when it still does not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Moves UTC time on without stepping frames (time away from the game).
    void AdvanceClock(std::chrono::milliseconds away) { _clockOffset += away; }

    template <class T>
    T& System() {
        return *Architecture::Engine::Interface()->template GetSystem<T>();
    }

    // Interface: a press and release on a button found by name or "Root/Child/..." path, through
    // hit testing, then one frame. Taps come at a player's pace: after a question was answered,
    // they wait until its guard against stray taps has lowered (TapScreen does not wait). False when the button is
    // hidden or not interactable, or something covering it took the click.
    bool TapButton(const std::string& pathOrName);
    // The same on an object found some other way (one row of a list of rows of one name).
    bool TapButton(Platform::GameObject* object);
    // A tap through the touch input at the centre of the object's rectangle.
    bool TouchButton(const std::string& pathOrName);
    bool IsShown(const std::string& pathOrName) const;
    // A station that unlocks a creature shows the newcomer's reveal over everything: the player
    // waits for its buttons and collects it. Nothing happens when no reveal is open.
    void CollectNewCreatureReveal();
    std::string LabelText(const std::string& pathOrName) const;
    Platform::GameObject* Find(const std::string& pathOrName) const;

    // World: screen points of world positions and cells through the main camera.
    Platform::Vector2 ScreenPointOf(Platform::Vector3 world) const;
    Platform::Vector2 ScreenPointOfCell(const World::GridCell& cell) const;
    // One finger down at a point, held `heldFrames` frames, lifted (optionally elsewhere), then one
    // frame for the release to be read.
    void TapScreen(Platform::Vector2 point, int heldFrames = 1, std::optional<Platform::Vector2> liftAt = {});
    void TapCell(const World::GridCell& cell) { TapScreen(ScreenPointOfCell(cell)); }
    // A one-finger drag in equal steps, one frame each, then the release.
    void DragScreen(Platform::Vector2 from, Platform::Vector2 to, int steps = 10);
    // Two fingers moving apart (positive) or together (negative) by `spread` pixels in `steps` frames.
    void PinchScreen(Platform::Vector2 centre, float startGap, float spread, int steps = 10);

    Platform::FakeServices& Services() { return *_services; }
    const TempFolder& Data() const { return _sandbox->Data(); }

private:
    void InstallEnvironment(bool freshServices);
    void SetAsideTutorial();
    Platform::UtcTime Now() const;

    std::unique_ptr<PlatformSandbox> _sandbox;
    std::shared_ptr<Platform::FakeServices> _services;
    std::chrono::milliseconds _clockOffset{0};
    double _timeBase = 0;
};

}  // namespace TestSupport
