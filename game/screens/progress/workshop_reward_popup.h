#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screen_manager/popup.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "game/world/workshop_reward_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/object_pool.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace UI {

class WorkshopLevelRewardUI;

// The reward track: one row per level with its rewards, and a paid refresh once the track's last
// level is reached.
class WorkshopRewardPopup : public ScreenManager::Popup, public IRequireConfirmation {
public:
    IDLE_TYPE_NAME("UI.WorkshopRewardPopup")

    static constexpr const char* COST_TEXT = "<sprite index=[2]>{0}";
    static constexpr const char* REFRESH_MESSAGE =
        "Spend <sprite index=[2]>{0} to refresh the reward track? \n You will lose any uncollected rewards!";
    static constexpr int POOL_CAPACITY = 100;
    static constexpr int POOL_MAX_SIZE = 10000;

    // Builds one level row under the given parent.
    using RowTemplate = std::function<WorkshopLevelRewardUI*(Platform::GameObject* parent)>;
    using RowPool = Platform::ObjectPool<Platform::Ref<WorkshopLevelRewardUI>>;

    RowTemplate RewardUI;
    Platform::Ref<Platform::GameObject> RewardParent;
    Platform::Ref<Platform::Label> CostText;
    Platform::Ref<Platform::ScrollRect> ScrollRect;
    Platform::Ref<Platform::Button> RefreshButton;

    void Open(const ScreenManager::ViewData& data) override;
    // Also asks once for a store review at the first and at the second review level.
    void Close() override;
    void RefreshRewards();
    void OnConfirmation() override;
    void OnCancellation() override {}
    void ClearList();
    // For the tutorial: collects every reward of the first row; that row's rectangle.
    void CollectFirstRewardInFull();
    Platform::RectTransform* GetFirstRewardRect() const;

private:
    // The track's last level is reached and a new track would still start below the cap.
    static bool CanRefresh();
    RowPool& Pool();
    WorkshopLevelRewardUI* FirstRow() const;

    std::unique_ptr<RowPool> _pool;
    // The rows taken from the pool, in the order taken.
    std::vector<Platform::Ref<WorkshopLevelRewardUI>> _tracked;
};

}  // namespace UI
