#pragma once

namespace Platform {
class GameObject;
}

namespace Scenes {

// Far from the floor, so that the stage cameras see only the figure on the stage.
inline constexpr float PREVIEW_STAGE_X = 1000.0f;
inline constexpr int STAGE_TEXTURE_SIZE = 512;
inline constexpr int PORTRAIT_TEXTURE_SIZE = 256;

// The figure manager, with the species' figure templates, and the preview stage with its cameras
// and level-up effect.
void BuildCreatureWorldObjects(Platform::GameObject& worldRoot);

Platform::GameObject* BuildWorldCreatureManager(Platform::GameObject& parent);
Platform::GameObject* BuildPreviewStage(Platform::GameObject& parent);

}  // namespace Scenes
