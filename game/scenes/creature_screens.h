#pragma once

namespace Platform {
class GameObject;
}

namespace Scenes {

// The creature screens under the interface canvas: grow station, reveal, picker, creature
// management with its details and dressing tabs, trait respec with its roll, and the bestiary.
void BuildCreatureScreens(Platform::GameObject& canvas);

}  // namespace Scenes
