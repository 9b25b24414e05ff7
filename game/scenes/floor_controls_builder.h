#pragma once

#include "platform/runtime/game_object.h"

namespace World {
class BuildController;
class BuildEditController;
}  // namespace World

namespace Scenes {

// The controls of build mode and edit mode: solid bars along the bottom of the screen, where the
// hidden HUD's bar was, so that no tap meant for a cell of the floor can press one of them.
class FloorControlsBuilder {
public:
    static constexpr float BAR_HEIGHT = 210;

    static void Build(Platform::GameObject* canvas, World::BuildController* build, World::BuildEditController* edit);

private:
    static void BuildModeBar(Platform::GameObject* canvas, World::BuildController* build);
    static void TutorialBar(Platform::GameObject* canvas, World::BuildController* build);
    static void EditModeBar(Platform::GameObject* canvas, World::BuildEditController* edit);
};

}  // namespace Scenes
