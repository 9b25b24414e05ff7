#pragma once

#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/world/tile_grid.h"

namespace Scenes {

// The workshop scene: the world with the grid mirror and its camera, the input on the floor and
// the interface canvas with the shared dialogs; every area adds its own objects through the
// scene-parts lists.
class MainSceneBuilder {
public:
    static constexpr const char* KEY = "MainScene";
    static constexpr const char* WORLD = "World";
    static constexpr const char* CAMERA = "Main Camera";
    static constexpr const char* CANVAS = "Canvas";

    // The floor's tile grid.
    static Platform::TileGrid FloorGrid();
    static constexpr float CAMERA_SIZE = 20;

    static void Build(Platform::Scene& scene);
    // The world object templates of every station and decoration record, by their template keys.
    static void RegisterTemplates();

    static constexpr const char* DEFAULT_TABLE = "OakTable";
    static constexpr const char* DEFAULT_BACKGROUND = "TwilightBackground";
    static constexpr const char* FALLBACK_PROFILE = "Profile_Default";

private:
    struct Floor;
    static Platform::GameObject* BuildCamera();
    static Floor BuildWorld();
    static void BuildFloorControls(const Floor& floor, Platform::GameObject* canvas);
    // Edit mode opens from the decoration build menu, which it reopens when it closes.
    static void AttachEditButton(const Floor& floor, Platform::GameObject* canvas);
};

}  // namespace Scenes
