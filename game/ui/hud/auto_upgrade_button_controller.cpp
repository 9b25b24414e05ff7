/*
 * Keeps one upgrade offer in step with the wallet: while enabled, each resource change leads to
 * CheckForUpgrade, which takes the front of Candidates, stores it weakly in _targetStation and
 * fills the button. Upgrade locks that same station on a click, tests it again, pays, raises the
 * level and then looks for the next offer.
 */
#include "game/ui/hud/auto_upgrade_button_controller.h"

#include <algorithm>

#include "game/architecture/remote_config/remote_config.h"
#include "game/architecture/signals/inventory_signals.h"
#include "game/architecture/signals/signal_registry.h"
#include "game/inventory/inventory_manager.h"
#include "game/world/world_manager.h"

namespace UI {

namespace Signals = Architecture::Signals;

void AutoUpgradeButtonController::OnEnable() {
    Signals::SignalRegistry::Get<Signals::OnResourceChanged>().AddListener(
        this, &AutoUpgradeButtonController::OnResourceChanged);
}

void AutoUpgradeButtonController::OnDisable() {
    Signals::SignalRegistry::Get<Signals::OnResourceChanged>().RemoveListener(
        this, &AutoUpgradeButtonController::OnResourceChanged);
}

void AutoUpgradeButtonController::OnResourceChanged(Inventory::ResourceType, std::int32_t) {
    // Read on every signal, so a changed flag takes effect at the next wallet change.
    if (!Architecture::Core::RemoteConfig::Globals.ShowAutoUpgradeButton) {
        if (auto* root = Root.Get()) root->SetActive(false);
        return;
    }
    CheckForUpgrade();
}

std::vector<std::shared_ptr<World::Station>> AutoUpgradeButtonController::Candidates(
    const std::vector<std::shared_ptr<World::Station>>& owned, const Inventory::InventoryManager& wallet) {
    std::vector<std::shared_ptr<World::Station>> candidates;
    for (const auto& station : owned) {
        if (!station || !station->TargetDefinition) continue;
        const auto& definition = *station->TargetDefinition;
        // The level must be below the maximum: with MaxLevel 10, level 9 still qualifies and level
        // 10 does not.
        if (!definition.ItemProduct || !definition.CanBeUpgraded || station->CurrentLevel >= definition.MaxLevel)
            continue;
        if (!wallet.CanAfford(station->GetAdjustedUpgradeCosts())) continue;
        candidates.push_back(station);
    }
    // Raw cost decides first, then the lower level: (cost 50, level 3), (50, 1), (20, 5) become
    // (20, 5), (50, 1), (50, 3). Full ties keep their order in `owned`.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        const int costA = a->RawUpgradeCost();
        const int costB = b->RawUpgradeCost();
        if (costA != costB) return costA < costB;
        return a->CurrentLevel < b->CurrentLevel;
    });
    return candidates;
}

void AutoUpgradeButtonController::CheckForUpgrade() {
    // Hiding and resetting first means that each early return below leaves no offer standing.
    if (auto* root = Root.Get()) root->SetActive(false);
    _targetStation.reset();
    auto* world = CachedSystem(_worldManager);
    auto* wallet = CachedSystem(_inventoryManager);
    if (!world || !wallet) return;
    const auto candidates = Candidates(world->OwnedStations(), *wallet);
    if (candidates.empty()) return;
    const auto& station = candidates.front();
    _targetStation = station;
    if (auto* root = Root.Get()) root->SetActive(true);
    if (auto* image = DisplaySprite.Get()) {
        // TargetDefinition needs no null test here, since Candidates drops stations without one.
        if (station->TargetDefinition->DisplaySprite) image->SetSprite(station->TargetDefinition->DisplaySprite);
        else image->ClearSprite();
    }
    if (auto* cost = UpgradeCost.Get()) cost->Set(station->GetAdjustedUpgradeCosts(), true);
    if (auto* next = NextLevel.Get()) next->SetText(std::to_string(station->CurrentLevel + 1));
}

void AutoUpgradeButtonController::Upgrade() {
    // The station and its price are taken before paying: the payment's wallet signal runs the
    // check again, and the offer may move meanwhile.
    const auto station = _targetStation.lock();
    auto* wallet = CachedSystem(_inventoryManager);
    if (!station || !station->TargetDefinition || !wallet) return;
    const auto& definition = *station->TargetDefinition;
    // The offer may be older than the station's state, so the level and the price are tested again
    // at the click.
    if (!definition.CanBeUpgraded || station->CurrentLevel >= definition.MaxLevel) return;
    const auto price = station->GetAdjustedUpgradeCosts();
    if (!wallet->CanAfford(price)) {
        CheckForUpgrade();
        return;
    }
    wallet->DeductResource(price, Inventory::SpendLocation::UPGRADE_STRUCTURE);
    station->UpgradeLevel();
    // The check run by the payment still saw the old level, so the offer is worked out again after
    // the raise.
    CheckForUpgrade();
}

}  // namespace UI
