#pragma once

#include "platform/runtime/game_object.h"

namespace UI {
class IdleGoldPopupUI;
}

// Layouts of the progress and reward popups, in units of the 1080 x 1920 reference canvas.
namespace Scenes::ProgressScreenTemplates {

UI::IdleGoldPopupUI* BuildIdleGoldPopup(Platform::GameObject* canvas);

}  // namespace Scenes::ProgressScreenTemplates
