/*
 * Shows the reward track as a list of pooled level rows and sells a new track for premium
 * currency. Open returns the old rows to the pool, then takes and fills one for each level, while
 * _tracked records the rows in use. A refresh goes from RefreshRewards through a confirmation
 * popup to OnConfirmation, which pays, renews the track and calls Open again to redraw. Closing
 * the popup may also trigger a request for a store review.
 */
#include "game/screens/progress/workshop_reward_popup.h"

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/hud_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/single_workshop_reward_ui.h"
#include "game/screens/progress/workshop_level_reward_ui.h"
#include "game/ui/confirmation_popup.h"
#include "game/vocabulary/game_constants.h"
#include "game/world/workshop.h"
#include "platform/persistence/player_prefs.h"

namespace UI {

namespace {

Architecture::IArchitecture* Engine() { return Architecture::Engine::Interface(); }
int RefreshCost() { return Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopRefreshCost; }

}  // namespace

// Builds the pool on first use. Its callbacks hold a weak reference to the popup instead of this,
// so they do nothing to a popup that no longer exists.
WorkshopRewardPopup::RowPool& WorkshopRewardPopup::Pool() {
    if (_pool) return *_pool;
    Platform::Ref<WorkshopRewardPopup> self(this);
    // Shared by the release and destroy callbacks, so a row leaves _tracked whichever way it
    // leaves use.
    auto untrack = [self](const Platform::Ref<WorkshopLevelRewardUI>& row) {
        if (auto* popup = self.Get()) std::erase(popup->_tracked, row);
    };
    _pool = std::make_unique<RowPool>(
        [self] {
            auto* popup = self.Get();
            auto* parent = popup ? popup->RewardParent.Get() : nullptr;
            // A missing parent or template yields an empty reference, which the take callback
            // ignores and Open skips.
            return Platform::Ref<WorkshopLevelRewardUI>(parent && popup->RewardUI ? popup->RewardUI(parent) : nullptr);
        },
        [self](const Platform::Ref<WorkshopLevelRewardUI>& row) {
            auto* popup = self.Get();
            if (!popup || !row) return;
            row->GetGameObject()->SetActive(true);
            // A reused row still has its old place among the siblings. Moving it to the end makes
            // the order on screen follow the order in which rows are taken.
            row->GetGameObject()->SetAsLastSibling();
            popup->_tracked.push_back(row);
        },
        [untrack](const Platform::Ref<WorkshopLevelRewardUI>& row) {
            untrack(row);
            if (row) row->GetGameObject()->SetActive(false);
        },
        [untrack](const Platform::Ref<WorkshopLevelRewardUI>& row) {
            untrack(row);
            if (row) Platform::Destroy(row->GetGameObject());
        },
        true, POOL_CAPACITY, POOL_MAX_SIZE);
    return *_pool;
}

void WorkshopRewardPopup::ClearList() {
    // The loop below walks a copy of _tracked, because releasing a row erases it from the original
    // and would invalidate the iteration.
    auto& pool = Pool();
    // Rows destroyed from outside are only forgotten.
    for (const auto& row : std::vector<Platform::Ref<WorkshopLevelRewardUI>>(_tracked))
        if (row) pool.Release(row);
    // Drops the references to destroyed rows that the loop skipped.
    _tracked.clear();
}

WorkshopLevelRewardUI* WorkshopRewardPopup::FirstRow() const {
    // Tracked rows can have been destroyed in the meantime, so the first one still alive is used,
    // or null if there is none.
    for (const auto& row : _tracked)
        if (auto* live = row.Get()) return live;
    return nullptr;
}

Platform::RectTransform* WorkshopRewardPopup::GetFirstRewardRect() const {
    auto* row = FirstRow();
    return row ? row->GetGameObject()->GetComponent<Platform::RectTransform>() : nullptr;
}

void WorkshopRewardPopup::CollectFirstRewardInFull() {
    auto* row = FirstRow();
    if (!row) return;
    // Each cell re-checks its own level and state.
    for (auto* cell : row->Cells()) cell->Collect();
}

void WorkshopRewardPopup::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    // Open also serves as the redraw after a refresh, so rows from the previous pass have to go
    // back first or the levels would be listed twice.
    ClearList();
    auto* track = Engine()->GetSystem<World::WorkshopRewardManager>();
    auto* workshop = Engine()->GetSystem<World::Workshop>();
    if (!track || !workshop) return;
    auto& pool = Pool();
    for (const auto& [level, rewards] : track->LevelRewards)
        if (auto row = pool.Get()) row->SetFromRewards(level, rewards);
    if (auto* refresh = RefreshButton.Get()) refresh->SetInteractable(CanRefresh());
    if (auto* scroll = ScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    if (auto* cost = CostText.Get()) cost->SetText(fmt::format(COST_TEXT, RefreshCost()));
}

void WorkshopRewardPopup::Close() {
    ScreenManager::UIElement::Close();
    using Architecture::Core::GameConstants;
    using Platform::PlayerPrefs;
    const auto& settings = Architecture::Core::RemoteConfig::Globals;
    auto* workshop = Engine()->GetSystem<World::Workshop>();
    // A player already marked as having reviewed is not asked again.
    if (!workshop || PlayerPrefs::GetInt(GameConstants::HASREVIEWED, 0) > 0) return;
    const int level = workshop->CurrentLevel();
    const char* ask = nullptr;
    // Works through two flags, at most one per closing. With thresholds of 5 and 10, a player
    // first closing at level 12 is asked now under the first flag, at the next closing under the
    // second, and after that no more.
    if (PlayerPrefs::GetInt(GameConstants::HASASKEDFORREVIEW, 0) == 0) {
        if (level >= settings.MinLevelBeforeRequestReview) ask = GameConstants::HASASKEDFORREVIEW;
    } else if (PlayerPrefs::GetInt(GameConstants::HASASKEDFORREVIEWTWICE, 0) == 0) {
        if (level >= settings.MinLevelBeforeSecondaryRequestReview) ask = GameConstants::HASASKEDFORREVIEWTWICE;
    }
    if (!ask) return;
    // The flag is stored before the signal goes out, so a Close reached from a handler does not
    // repeat the same request.
    PlayerPrefs::SetInt(ask, 1);
    Architecture::Signals::SignalRegistry::Get<Architecture::Signals::RequestInAppReview>().Dispatch();
}

bool WorkshopRewardPopup::CanRefresh() {
    auto* track = Engine()->GetSystem<World::WorkshopRewardManager>();
    auto* workshop = Engine()->GetSystem<World::Workshop>();
    if (!track || !workshop) return false;
    const int current = workshop->CurrentLevel();
    const int maxLevel = Architecture::Core::RemoteConfig::WorkshopSettings.WorkshopMaxLevel;
    // A new track starts at the next level, which must still be below the cap.
    return current + 1 <= maxLevel - 1 && current >= track->LastActiveLevel();
}

void WorkshopRewardPopup::RefreshRewards() {
    // The button's state is not the only guard: the level may have changed since it was drawn.
    if (!CanRefresh()) return;
    auto* wallet = Engine()->GetSystem<Inventory::InventoryManager>();
    // Affordability decides which popup opens: the question with this popup as requester, or a
    // plain warning that reports to nobody.
    if (wallet && wallet->CanAfford(Inventory::ResourceType::PremiumCurrency, RefreshCost())) {
        ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(ScreenManager::ViewData(
            ConfirmationWindowData{"", fmt::format(REFRESH_MESSAGE, RefreshCost()), nullptr, "Yes", "No", this}));
        return;
    }
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"Warning", "Cannot Afford!", nullptr, "Ok", "", nullptr}));
}

void WorkshopRewardPopup::OnConfirmation() {
    auto* wallet = Engine()->GetSystem<Inventory::InventoryManager>();
    auto* track = Engine()->GetSystem<World::WorkshopRewardManager>();
    auto* workshop = Engine()->GetSystem<World::Workshop>();
    // The conditions are checked again before any gems are taken, so a track that can no longer be
    // refreshed costs nothing.
    if (!wallet || !track || !workshop || !CanRefresh()) return;
    const int cost = RefreshCost();
    // The gems may have gone while the question was up.
    if (!wallet->CanAfford(Inventory::ResourceType::PremiumCurrency, cost)) {
        ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
            ScreenManager::ViewData(ConfirmationWindowData{"Warning", "Cannot Afford!", nullptr, "Ok", "", nullptr}));
        return;
    }
    wallet->DeductResource({{Inventory::ResourceType::PremiumCurrency, cost}},
                           Inventory::SpendLocation::REFRESH_WORKSHOP);
    // Renewed after payment and before the redraw, since Open builds its rows from the track's
    // current rewards.
    track->RefreshWorkshopRewards(workshop->CurrentLevel());
    Open(ScreenManager::ViewData());
}

}  // namespace UI
