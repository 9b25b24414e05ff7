#pragma once

#include <array>
#include <string_view>

namespace ScreenManager {

// The screens the model opens through the player port by type name, as it cannot see their types.
// The start-up checks each against the screens the scene registers.
struct ScreenNames {
    static constexpr std::string_view CREATURE_REVEAL = "UI.CreatureUnlockPopup";
    static constexpr std::string_view IDLE_GOLD = "IdleGoldPopupUI";
    static constexpr std::string_view DECORATION_BUILD = "DecorationBuildView";

    static constexpr std::array<std::string_view, 3> ALL = {CREATURE_REVEAL, IDLE_GOLD, DECORATION_BUILD};
};

}  // namespace ScreenManager
