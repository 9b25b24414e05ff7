#pragma once

namespace Platform {
class GameObject;
}
namespace Architecture::Ads {
class AgeGateManager;
}

namespace Scenes {

// The age dialog of the boot scene, hidden until the start-up opens it; the continue button starts
// disabled and follows what is typed.
Architecture::Ads::AgeGateManager* BuildAgeGate(Platform::GameObject& canvas);

}  // namespace Scenes
