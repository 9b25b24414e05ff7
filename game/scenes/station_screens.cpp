/*
 * Assembles the station, building, crafting and decoration screens under one canvas by calling the
 * template builders in turn. The one-argument overload supplies a callback that finds the build
 * controller in the running scenes; the other takes the callback from its caller. Only the
 * structure view and the decoration view receive it.
 */
#include "game/scenes/station_screens.h"

#include "game/common/debug_log.h"
#include "game/scenes/building_screen_templates.h"
#include "game/scenes/crafting_screen_templates.h"
#include "game/scenes/station_screen_templates.h"
#include "game/world/build_controller.h"
#include "platform/runtime/runtime.h"

namespace Scenes {

namespace {

// Build mode belongs to the workshop floor; without it the build buttons say so and do nothing.
UI::EnterBuildMode BuildModeOfTheScene() {
    // The controller is searched for on each call, not while the screens are built, so it may be
    // created after them.
    return [](const std::shared_ptr<Definitions::StructureDefinition>& definition) {
        if (auto* build = Platform::Runtime::Current().Scenes().FindObjectOfType<World::BuildController>()) {
            build->EnterBuildMode(definition);
            return;
        }
        // A null definition is logged as "nothing" rather than dereferenced.
        Architecture::Extensions::DebugLog::LogWarning("No build mode in this scene for " +
                                                       (definition ? definition->AssetName : std::string("nothing")));
    };
}

}  // namespace

void BuildStationScreens(Platform::GameObject& canvas) { BuildStationScreens(canvas, BuildModeOfTheScene()); }

void BuildStationScreens(Platform::GameObject& canvas, const UI::EnterBuildMode& buildMode) {
    StationScreenTemplates::RegisterStationMenuTemplates();
    BuildingScreenTemplates::BuildStructureView(&canvas, buildMode);
    CraftingScreenTemplates::BuildRecipeView(&canvas);
    BuildingScreenTemplates::BuildDecorationBuildView(&canvas, buildMode);
    CraftingScreenTemplates::BuildDefinitionPopupView(&canvas);
    StationScreenTemplates::BuildBuildingInformationPopup(&canvas);
}

}  // namespace Scenes
