#pragma once

#include "platform/runtime/scene.h"

namespace Scenes {

// The first scene of every run: the start-up component, the age gate, the notification manager and
// the memory watcher. Loading it starts the game.
class BootScene {
public:
    static constexpr const char* KEY = "Boot";

    // The definition library on a persistent object, made once and kept for the whole run, so the
    // content check and every system see the same records.
    static void PrepareDefinitions();
    // Registers the boot scene, the workshop scene and the object templates.
    static void RegisterScenes();
    // Every object template a record can name: world objects, station menus, creature figures and
    // particle effects. Made before the content check, which asks for each of them.
    static void RegisterTemplates();
    // Prepares the definitions, registers the scenes and loads the boot scene, which runs the start-up.
    static Platform::Scene* Start();

    static void Build(Platform::Scene& scene);
};

}  // namespace Scenes
