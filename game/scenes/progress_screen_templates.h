#pragma once

#include "platform/runtime/game_object.h"

namespace UI {
class IdleGoldPopupUI;
class ChallengePopupUI;
class MailboxPopup;
class CollectRewardPopup;
class WorkshopRewardPopup;
class WorkshopHUDButton;
class TreasureChestUI;
class SettingsPopupUI;
class RedeemPopup;
class FurnitureShopView;
class ShopView;
}  // namespace UI

// Layouts of the progress and reward popups, in units of the 1080 x 1920 reference canvas.
namespace Scenes::ProgressScreenTemplates {

UI::IdleGoldPopupUI* BuildIdleGoldPopup(Platform::GameObject* canvas);
UI::ChallengePopupUI* BuildChallengePopup(Platform::GameObject* canvas);
UI::MailboxPopup* BuildMailboxPopup(Platform::GameObject* canvas);
UI::CollectRewardPopup* BuildCollectRewardPopup(Platform::GameObject* canvas);
UI::WorkshopRewardPopup* BuildWorkshopRewardPopup(Platform::GameObject* canvas);
UI::TreasureChestUI* BuildTreasureChest(Platform::GameObject* canvas);
UI::SettingsPopupUI* BuildSettingsPopup(Platform::GameObject* canvas);
UI::RedeemPopup* BuildRedeemPopup(Platform::GameObject* canvas);
UI::FurnitureShopView* BuildFurnitureShop(Platform::GameObject* canvas);
UI::ShopView* BuildPackShop(Platform::GameObject* canvas);
// The level badge with its progress bar, at the top left under the counters; opens the track.
UI::WorkshopHUDButton* BuildWorkshopLevelBadge(Platform::GameObject* canvas);

}  // namespace Scenes::ProgressScreenTemplates
