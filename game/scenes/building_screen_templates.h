#pragma once

#include "game/screens/building/structure_slot.h"
#include "platform/runtime/game_object.h"

namespace UI {
class DecorationBuildView;
class StructureView;
}  // namespace UI

// The build menu and the decoration build menu as the scene holds them.
namespace Scenes::BuildingScreenTemplates {

UI::StructureView* BuildStructureView(Platform::GameObject* canvas, UI::EnterBuildMode buildMode);
Platform::GameObject* BuildStructureSlot(Platform::GameObject* parent);
UI::DecorationBuildView* BuildDecorationBuildView(Platform::GameObject* canvas, UI::EnterBuildMode buildMode);

}  // namespace Scenes::BuildingScreenTemplates
