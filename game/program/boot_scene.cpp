#include "game/program/boot_scene.h"

#include "game/architecture/age_gate_manager.h"
#include "game/architecture/definition_library.h"
#include "game/architecture/low_memory_management.h"
#include "game/architecture/notification_manager.h"
#include "game/program/bootstrap.h"
#include "game/scenes/age_gate_builder.h"
#include "game/scenes/creature_figure_templates.h"
#include "game/scenes/kit/widget_kit.h"
#include "game/scenes/main_scene_builder.h"
#include "game/scenes/particle_effect_templates.h"
#include "game/scenes/station_screen_templates.h"
#include "game/ui/dialog_templates.h"
#include "platform/assets/asset_loader.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"

namespace Scenes {

namespace {

using Platform::GameObject;

}  // namespace

void BootScene::PrepareDefinitions() {
    auto& scenes = Platform::Runtime::Current().Scenes();
    if (scenes.FindObjectOfType<Architecture::Core::DefinitionLibrary>(true)) return;
    // Its creation callback marks it to survive scene changes and loads the content.
    GameObject::Create("DefinitionLibrary")->AddComponent<Architecture::Core::DefinitionLibrary>();
}

void BootScene::RegisterScenes() {
    auto& loader = Platform::AssetLoader::Current();
    loader.RegisterScene(KEY, &BootScene::Build);
    loader.RegisterScene(MainSceneBuilder::KEY, &MainSceneBuilder::Build);
    RegisterTemplates();
}

void BootScene::RegisterTemplates() {
    MainSceneBuilder::RegisterTemplates();
    StationScreenTemplates::RegisterStationMenuTemplates();
    RegisterCreatureFigureTemplates();
    ParticleEffectTemplates::Register();
}

Platform::Scene* BootScene::Start() {
    PrepareDefinitions();
    RegisterScenes();
    auto load = Platform::AssetLoader::Current().LoadScene(KEY);
    return load.IsCompleted() ? load.Result() : nullptr;
}

void BootScene::Build(Platform::Scene&) {
    // Created before the start-up runs, so the singleton it takes is this one and it survives.
    GameObject::Create("NotificationManager")->AddComponent<Architecture::Core::NotificationManager>();
    GameObject::Create("LowMemoryManagement")->AddComponent<Architecture::Core::LowMemoryManagement>();

    // Sign-in errors can come before the workshop scene exists, so the boot scene has its own popup.
    auto* canvas = Kit::Canvas("BootCanvas");
    UI::DialogTemplates::BuildConfirmationPopup(canvas);
    auto* gate = BuildAgeGate(*canvas);

    auto* bootstrap = GameObject::Create("Bootstrap")->AddComponent<Architecture::Core::Bootstrap>();
    bootstrap->LoadIntoMainGame = true;
    bootstrap->AgeManager = gate;
}

}  // namespace Scenes
