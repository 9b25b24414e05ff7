/*
 * Builds what the creature figures need in the world: a manager object, and a stage whose two
 * cameras frame one shared figure root for square textures. BuildCreatureWorldObjects is the way
 * in and registers the figure templates before it builds either object. On the stage, the cameras,
 * portrait component and particles are made first, because the puppet manager added at the end
 * holds pointers to all of them.
 */
#include "game/scenes/creature_world_parts.h"

#include <memory>

#include "game/creatures/portrait_camera.h"
#include "game/creatures/puppet_manager.h"
#include "game/creatures/world_creature_manager.h"
#include "game/scenes/creature_figure_templates.h"
#include "platform/runtime/game_object.h"
#include "platform/world/camera.h"
#include "platform/world/particle_system.h"

namespace Scenes {

Platform::GameObject* BuildWorldCreatureManager(Platform::GameObject& parent) {
    auto* object = Platform::GameObject::Create("WorldCreatureManager", &parent);
    object->AddComponent<Creatures::WorldCreatureManager>();
    return object;
}

Platform::GameObject* BuildPreviewStage(Platform::GameObject& parent) {
    auto* stage = Platform::GameObject::Create("PreviewStage", &parent);
    stage->GetTransform().LocalPosition = {PREVIEW_STAGE_X, 0, 0};
    auto* root = Platform::GameObject::Create("Root", stage);
    // Scales whatever hangs under Root, so a figure one unit tall stands 1.6 units tall for both
    // cameras.
    root->GetTransform().LocalScale = {1.6f, 1.6f, 1};

    auto* stageCameraObject = Platform::GameObject::Create("StageCamera", stage);
    stageCameraObject->GetTransform().LocalPosition = {0, 0.3f, -1};
    auto* stageCamera = stageCameraObject->AddComponent<Platform::Camera>();
    stageCamera->IsMain = false;
    stageCamera->Background = Platform::Color::Clear();
    stageCamera->OrthographicSize = 1.5f;
    stageCamera->TargetWidth = stageCamera->TargetHeight = STAGE_TEXTURE_SIZE;
    stageCamera->CullingRoot = root;

    auto* portraitObject = Platform::GameObject::Create("PortraitCamera", stage);
    portraitObject->GetTransform().LocalPosition = {0, 0.1f, -1};
    auto* portraitCamera = portraitObject->AddComponent<Platform::Camera>();
    portraitCamera->IsMain = false;
    portraitCamera->Background = Platform::Color::Clear();
    // Smaller than the stage camera's 1.5, so the same figure fills more of the portrait than of
    // the stage picture.
    portraitCamera->OrthographicSize = 1.2f;
    portraitCamera->TargetWidth = portraitCamera->TargetHeight = PORTRAIT_TEXTURE_SIZE;
    // The same root as the stage camera's: a portrait shows whatever figure stands on the stage at
    // that moment.
    portraitCamera->CullingRoot = root;
    auto* portraits = portraitObject->AddComponent<Creatures::PortraitCamera>();

    auto* particlesObject = Platform::GameObject::Create("LevelUpParticles", stage);
    auto* particles = particlesObject->AddComponent<Platform::ParticleSystem>();
    particles->BurstCount = 30;
    particles->Lifetime = 1.5f;

    auto* puppets = stage->AddComponent<Creatures::PuppetManager>();
    puppets->Root = root;
    puppets->TargetCamera = stageCamera;
    puppets->Portraits = portraits;
    puppets->LevelUpParticles = particles;
    return stage;
}

void BuildCreatureWorldObjects(Platform::GameObject& worldRoot) {
    RegisterCreatureFigureTemplates();
    BuildWorldCreatureManager(worldRoot);
    BuildPreviewStage(worldRoot);
}

}  // namespace Scenes
