#pragma once

#include "platform/runtime/game_object.h"

namespace UI {
class RecipeView;
namespace Util {
class DefinitionPopupView;
}
}  // namespace UI

// The crafting screen and the ingredient picker as the scene holds them.
namespace Scenes::CraftingScreenTemplates {

UI::RecipeView* BuildRecipeView(Platform::GameObject* canvas);
UI::Util::DefinitionPopupView* BuildDefinitionPopupView(Platform::GameObject* canvas);
Platform::GameObject* BuildRequiredItemRow(Platform::GameObject* parent);

}  // namespace Scenes::CraftingScreenTemplates
