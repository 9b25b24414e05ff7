#pragma once

#include <string>
#include <vector>

#include "platform/runtime/game_object.h"

namespace UI {
class BuildingInformationPopup;
}

// The station information popup and the station action menus as the scene holds them.
namespace Scenes::StationScreenTemplates {

UI::BuildingInformationPopup* BuildBuildingInformationPopup(Platform::GameObject* canvas);

// The buttons a station's action menu can offer.
enum class MenuButton { Info, Creature, Potions, Scrolls, Talismans, Respec, Grow, Chest };
// A menu: its own screen canvas whose first child is the closed panel of buttons.
Platform::GameObject* BuildStationMenu(Platform::GameObject* parent, const std::vector<MenuButton>& buttons);
// Registers one menu template per kind of station under the keys the station records name.
void RegisterStationMenuTemplates();

inline constexpr const char* PRODUCTION_MENU = "StationActionMenu";
inline constexpr const char* CAULDRON_MENU = "CauldronActionMenu";
inline constexpr const char* SCRIPTORIUM_MENU = "ScriptoriumActionMenu";
inline constexpr const char* TALISMAN_MENU = "TalismanActionMenu";
inline constexpr const char* RESPEC_MENU = "RespecActionMenu";
inline constexpr const char* GROW_MENU = "GrowActionMenu";
inline constexpr const char* CHEST_MENU = "ChestActionMenu";

}  // namespace Scenes::StationScreenTemplates
