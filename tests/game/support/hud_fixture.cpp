#include "game/support/hud_fixture.h"

#include <algorithm>

#include "game/architecture/definition_library.h"
#include "game/scenes/hud_builder.h"
#include "game/screen_manager/view_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/tile_grid.h"

namespace TestSupport {

void HudFixture::SetUp() {
    FloorFixture::SetUp();
    Platform::Screen::Reset();
    Platform::Screen::SetSize(1080, 1920);
}

Platform::GameObject* HudFixture::LoadCanvas(const std::function<void(Platform::GameObject& canvas)>& build) {
    if (!_started) {
        Start();
        // As at start-up: every system loads, a missing save giving its defaults.
        LoadAll();
        _started = true;
        World().InitialiseBuildableArea(Platform::TileGrid({{-3, -4, 0}, {3, 2, 1}}, {4, 2}));
    }
    auto& scenes = Platform::Runtime::Current().Scenes();
    // The library lives beyond scene loads, as the boot scene's does.
    if (auto* library = Architecture::Core::DefinitionLibrary::instance())
        scenes.MarkPersistent(library->GetGameObject());
    static int counter = 0;
    const std::string key = "HudTestScene" + std::to_string(counter++);
    Platform::GameObject* canvas = nullptr;
    scenes.Register(key, [&build, &canvas](Platform::Scene&) {
        canvas = Platform::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
        build(*canvas);
    });
    scenes.LoadScene(key);
    ScreenManager::ViewManager::InitialiseManager();
    Platform::Canvas::ForceUpdateCanvases();
    _canvas = canvas;
    return canvas;
}

Platform::GameObject* HudFixture::LoadHud() {
    return LoadCanvas([](Platform::GameObject& canvas) { Scenes::HudBuilder::Build(canvas); });
}

void HudFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(FRAME);
}

void HudFixture::StepSeconds(double seconds) { Platform::Runtime::Current().StepSeconds(seconds, FRAME); }

// Needs LoadCanvas first, which sets the buildable area. Returns null when no cell is free.
std::shared_ptr<World::Station> HudFixture::BuiltStation() {
    auto cell = World().FirstFreeStructureSlot();
    return cell ? World().AddStructure(*cell, _stationDefinition) : nullptr;
}

Platform::GameObject* HudFixture::Object(const std::string& path) const {
    // Null before the first LoadCanvas as well as for an unknown path, so Active reports false in
    // both cases.
    return _canvas ? _canvas->Find(path) : nullptr;
}

std::string HudFixture::Text(const std::string& path) const {
    auto* object = Object(path);
    // A missing object yields a text naming its path, so a failed comparison shows which lookup
    // went wrong.
    return object ? Platform::UiDriver::LabelText(object) : std::string("<missing " + path + ">");
}

bool HudFixture::Active(const std::string& path) const {
    auto* object = Object(path);
    return object && object->ActiveInHierarchy();
}

int HudFixture::SoundsPlayed(const std::string& name) {
    const auto& played = Platform::AudioManager::Played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.Name == name; }));
}

}  // namespace TestSupport
