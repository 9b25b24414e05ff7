#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/support/floor_fixture.h"
#include "platform/audio/audio_manager.h"
#include "platform/runtime/game_object.h"

namespace TestSupport {

// The floor's content and systems, and a loaded scene whose canvas holds what the test builds, the
// way the workshop scene holds the HUD and the screens. The screen is the canvas's reference size.
class HudFixture : public FloorFixture {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override;

    // Starts the systems (when not yet started) and loads the scene.
    Platform::GameObject* LoadCanvas(const std::function<void(Platform::GameObject& canvas)>& build);
    // The whole HUD, as the workshop scene builds it.
    Platform::GameObject* LoadHud();

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    // A built station of the fixture's definition at the first free cell.
    std::shared_ptr<World::Station> BuiltStation();
    // The label text of the object at the path below the canvas.
    std::string Text(const std::string& path) const;
    Platform::GameObject* Object(const std::string& path) const;
    bool Active(const std::string& path) const;
    // Played sounds with this name.
    static int SoundsPlayed(const std::string& name);

    Platform::GameObject* _canvas = nullptr;
    bool _started = false;
};

}  // namespace TestSupport
