/*
 * Pays out one reward at most once per opening. Open stores the reward and whom to tell, and both
 * collect paths end in Pay, which credits the wallet, notifies and closes. _paid and the _opening
 * number reject a payment that arrives late or twice.
 */
#include "game/screens/progress/collect_reward_popup.h"

#include <algorithm>
#include <cstdint>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/helper.h"
#include "game/inventory/inventory_manager.h"

namespace UI {

int CollectRewardPopup::Multiplied(int amount, int multiplier) {
    // Multiplied in 64 bits, as 1,500,000,000 times 2 would overflow an int; the clamp then caps
    // it, and a negative product becomes 0.
    const std::int64_t product = static_cast<std::int64_t>(amount) * multiplier;
    return static_cast<int>(std::clamp<std::int64_t>(product, 0, Architecture::Core::Helper::INT_MAX_VALUE));
}

void CollectRewardPopup::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    // Values not given keep the previous opening's.
    if (auto* notifier = data.Last<ICanBeNotified>()) {
        _notifier = notifier;
        auto* object = dynamic_cast<Platform::Object*>(notifier);
        // The token lets Pay skip a notifier that was destroyed while the popup was open.
        _notifierLife = object ? object->Life() : nullptr;
    }
    if (auto reward = data.LastShared<Inventory::Reward>())
        if (auto resource = std::dynamic_pointer_cast<Inventory::ResourceReward>(reward)) _reward = resource;
    ++_opening;
    _paid = false;
    if (_reward && RewardDisplayLabel) RewardDisplayLabel->Set(_reward->RewardType, _reward->Amount);
}

void CollectRewardPopup::Close() {
    ScreenManager::UIElement::Close();
    _paid = true;
}

void CollectRewardPopup::Collect() {
    if (_reward) Pay(_reward->Amount, _opening);
}

void CollectRewardPopup::CollectDoubleReward() {
    if (_paid || !_reward) return;
    Platform::Ref<CollectRewardPopup> self(this);
    // An ad started in opening 4 and finished in opening 5 still passes 4, so Pay ignores it.
    const unsigned opening = _opening;
    const int amount =
        Multiplied(_reward->Amount, Architecture::Core::RemoteConfig::WorkshopSettings.AdRewardMultiplier);
    Architecture::Core::Helper::RequestRewardedAd(AD_PLACEMENT, [self, opening, amount](bool completed) {
        if (auto* popup = self.Get(); popup && completed) popup->Pay(amount, opening);
    });
}

void CollectRewardPopup::Pay(int amount, unsigned opening) {
    if (_paid || opening != _opening || !IsOpen() || !_reward) return;
    auto* wallet = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    if (!wallet) return;
    // Set before the calls below, so a nested Pay returns at once.
    _paid = true;
    // The reward is credited before the row is told, so the mail leaves only once its reward is in.
    wallet->AddResource(_reward->RewardType, amount, SOURCE);
    if (_notifier && (!_notifierLife || _notifierLife->Alive)) _notifier->OnNotified();
    Close();
}

}  // namespace UI
