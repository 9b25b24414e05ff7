/*
 * Pays the gold handed to the popup once per opening, plain after a confirmation or doubled after
 * an ad. Both paths run Pay, SpawnGold and Close in that order, because Pay refuses on a closed
 * popup and Close saves the game, which must follow the credit.
 */
#include "game/screens/progress/idle_gold_popup_ui.h"

#include <algorithm>
#include <cstdint>

#include "game/architecture/engine.h"
#include "game/common/helper.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/ui/confirmation_popup.h"

namespace UI {

namespace {

// Doubling happens in 64 bits and is then capped: 1500000000 becomes 3000000000, too large for an
// int, and gives INT_MAX_VALUE.
int Doubled(int amount) {
    const std::int64_t doubled = 2 * static_cast<std::int64_t>(amount);
    return static_cast<int>(std::min<std::int64_t>(doubled, Architecture::Core::Helper::INT_MAX_VALUE));
}

}  // namespace

void IdleGoldPopupUI::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    // Reset first, so an opening without an amount offers 0 and not the previous gold; of several
    // ints the last one counts.
    _targetGold = 0;
    for (const int* amount : data.All<int>()) _targetGold = *amount;
    ++_opening;
    _paid = false;
    if (GoldLabel) GoldLabel->Set(Inventory::ResourceType::Currency, _targetGold);
}

void IdleGoldPopupUI::Close() {
    ScreenManager::UIElement::Close();
    // An ad that ends after closing finds this set and pays nothing.
    _paid = true;
    Architecture::Core::Helper::SaveGame();
}

void IdleGoldPopupUI::Collect() {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", SKIP_BONUS_MESSAGE, nullptr, "Yes", "No", this}));
}

void IdleGoldPopupUI::OnConfirmation() {
    if (!Pay(_targetGold, _opening)) return;
    Architecture::Core::Helper::SpawnGold(_targetGold);
    Close();
}

void IdleGoldPopupUI::WatchAd() {
    if (_paid) return;
    Platform::Ref<IdleGoldPopupUI> self(this);
    // The opening number ties the ad to the opening that asked for it; after a reopening the
    // numbers differ and Pay refuses.
    const unsigned opening = _opening;
    const int gold = _targetGold;
    Architecture::Core::Helper::RequestRewardedAd(AD_PLACEMENT, [self, opening, gold](bool completed) {
        auto* popup = self.Get();
        if (!completed || !popup) return;
        if (!popup->Pay(Doubled(gold), opening)) return;
        // The particles show the amount before doubling.
        Architecture::Core::Helper::SpawnGold(gold);
        popup->Close();
    });
}

// Returns true when the gold was credited. A missing inventory leaves _paid unset, so the player
// can try again.
bool IdleGoldPopupUI::Pay(int amount, unsigned opening) {
    if (_paid || opening != _opening || !IsOpen()) return false;
    auto* inventory = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    if (!inventory) return false;
    _paid = true;
    inventory->AddResource(Inventory::ResourceType::Currency, amount, SOURCE);
    return true;
}

}  // namespace UI
