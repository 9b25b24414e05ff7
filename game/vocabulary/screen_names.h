#pragma once

#include <array>
#include <string_view>

namespace ScreenManager {

// The screens opened by type name rather than by type: by the model, through the player port, as
// it cannot see the screens; by the widget rows, which sit below the screens; and the creature
// picker, which any screen of its name may stand in for. The start-up checks each against the
// screens the scene registers.
struct ScreenNames {
    static constexpr std::string_view CREATURE_REVEAL = "UI.CreatureUnlockPopup";
    static constexpr std::string_view IDLE_GOLD = "IdleGoldPopupUI";
    static constexpr std::string_view DECORATION_BUILD = "DecorationBuildView";
    static constexpr std::string_view MAILBOX = "MailboxPopup";
    static constexpr std::string_view COLLECT_REWARD = "CollectRewardPopup";
    static constexpr std::string_view EQUIPMENT_INFO = "EquipmentInfoPopup";
    static constexpr std::string_view CREATURE_PICKER = "CreatureSelectPopup";

    static constexpr std::array<std::string_view, 7> ALL = {CREATURE_REVEAL, IDLE_GOLD,      DECORATION_BUILD, MAILBOX,
                                                            COLLECT_REWARD,  EQUIPMENT_INFO, CREATURE_PICKER};
};

}  // namespace ScreenManager
