#include "game/scenes/station_screens.h"

#include "game/scenes/crafting_screen_templates.h"
#include "game/scenes/station_screen_templates.h"

namespace Scenes {

void BuildStationScreens(Platform::GameObject& canvas) {
    CraftingScreenTemplates::BuildRecipeView(&canvas);
    CraftingScreenTemplates::BuildDefinitionPopupView(&canvas);
    StationScreenTemplates::BuildBuildingInformationPopup(&canvas);
    StationScreenTemplates::RegisterStationMenuTemplates();
}

}  // namespace Scenes
