#pragma once

#include "platform/runtime/game_object.h"

namespace Scenes {

// The workshop's HUD as the scene holds it: the currency counters and the clock at the top, the
// boost list and the crafting timers, the auto-upgrade offer, the sell tray and the row of screen
// buttons at the bottom, all under one hider.
class HudBuilder {
public:
    // Type names of the screens the buttons open.
    static constexpr const char* BUILD_SCREEN = "StructureView";
    static constexpr const char* CRAFTING_SCREEN = "RecipeView";
    static constexpr const char* CREATURES_SCREEN = "CreatureManagementViews";
    static constexpr const char* BESTIARY_SCREEN = "BestiaryView";
    static constexpr const char* CHALLENGES_SCREEN = "ChallengePopupUI";
    static constexpr const char* MAILBOX_SCREEN = "MailboxPopup";
    static constexpr const char* FURNITURE_SHOP_SCREEN = "FurnitureShopView";
    static constexpr const char* PACK_SHOP_SCREEN = "ShopView";
    static constexpr const char* TREASURE_CHEST_SCREEN = "TreasureChestUI";
    static constexpr const char* GROW_STATION_SCREEN = "GrowStationPopup";
    static constexpr const char* SETTINGS_SCREEN = "SettingsPopupUI";
    // The station whose building shows the grow button.
    static constexpr const char* GROW_STATION = "GrowStation";
    static constexpr const char* CRAFTING_STATION = "CauldronStation";
    static constexpr const char* GOLD_INFO =
        "Gold buys stations, upgrades and furniture. Your stations earn it: tap their goods on the tray to sell them.";
    static constexpr const char* SEED_INFO =
        "Seeds unlock stations and grow new critters at the grow station. Releasing a critter gives seeds back.";
    static constexpr const char* GEM_INFO =
        "Gems finish a growing critter at once, open more grow slots and buy the finest furniture.";
    // The boost row's picture when the boost brings none.
    static constexpr const char* BOOST_ICON = "Item_CraftedPotion";

    static Platform::GameObject* Build(Platform::GameObject& canvas);
    // One row of the boost list.
    static Platform::GameObject* BuildBoostRow(Platform::GameObject* parent);
};

// Called once from the scene's list of screens.
void BuildHudScreens(Platform::GameObject& canvas);

}  // namespace Scenes
