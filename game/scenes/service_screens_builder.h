#pragma once

namespace Platform {
class GameObject;
}
namespace Architecture::Core {
class InAppReviewManager;
class TOSManager;
}  // namespace Architecture::Core

namespace Scenes {

// The privacy screen with its two sliding switches and three links, hidden until opened.
Architecture::Core::TOSManager* BuildConsentScreen(Platform::GameObject& canvas);
// The review prompt's listener object; its question uses the shared confirmation popup.
Architecture::Core::InAppReviewManager* BuildReviewPrompt(Platform::GameObject& parent);
// Both of the above, for the workshop scene.
void BuildServiceScreens(Platform::GameObject& canvas);

}  // namespace Scenes
