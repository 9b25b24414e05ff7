#include "game/scenes/progress_screens.h"

#include "game/scenes/progress_screen_templates.h"

namespace Scenes {

void BuildProgressHud(Platform::GameObject& canvas) { ProgressScreenTemplates::BuildWorkshopLevelBadge(&canvas); }

void BuildProgressScreens(Platform::GameObject& canvas) {
    ProgressScreenTemplates::BuildWorkshopRewardPopup(&canvas);
    ProgressScreenTemplates::BuildFurnitureShop(&canvas);
    ProgressScreenTemplates::BuildChallengePopup(&canvas);
    ProgressScreenTemplates::BuildTreasureChest(&canvas);
    ProgressScreenTemplates::BuildSettingsPopup(&canvas);
    ProgressScreenTemplates::BuildRedeemPopup(&canvas);
    // Above the screens that send a player short of gems to it.
    ProgressScreenTemplates::BuildPackShop(&canvas);
    ProgressScreenTemplates::BuildMailboxPopup(&canvas);
    // Above the mailbox: it stays over the redrawn list until it closes.
    ProgressScreenTemplates::BuildCollectRewardPopup(&canvas);
    ProgressScreenTemplates::BuildIdleGoldPopup(&canvas);
}

}  // namespace Scenes
