#pragma once

namespace Platform {
class GameObject;
}

// The workshop scene is built in pieces: each area of the game adds its world objects and its
// screens through these two calls, so the scene builder stays one short list.
namespace Scenes {

// World objects beside the grid mirror (figures, beetles, pickups, preview stage...).
void BuildMainSceneWorldParts(Platform::GameObject& worldRoot);

// Screens, popups and the HUD, built under the scene's interface canvas.
void BuildMainSceneScreens(Platform::GameObject& canvas);

}  // namespace Scenes
