#pragma once

#include "platform/runtime/game_object.h"

namespace Scenes {

// The first-session course: the first station placed and its critter put to work, an item sold
// from the tray, the cauldron bought through the build menu and staffed, a level gained, the first
// rewards collected from the reward track and the closing message.
class TutorialBuilder {
public:
    static constexpr const char* ROOT = "Tutorial";
    static constexpr const char* HIGHLIGHT = "TutorialHighlight";
    static constexpr const char* ARROW = "TutorialArrow";

    static Platform::GameObject* Build(Platform::GameObject& canvas);
};

// Called once from the scene's list of screens, last, so the pointers draw above the screens.
void BuildTutorialScreens(Platform::GameObject& canvas);

}  // namespace Scenes
