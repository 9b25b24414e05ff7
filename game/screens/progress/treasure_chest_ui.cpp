/*
 * Sells random cosmetics for a watched ad or for premium currency, with a confirmation question
 * before either. A request method stores what is being asked in _requestType, and OnConfirmation
 * reads it back to charge the wallet or start the ad. Both paths end in RollItems, which grants
 * the items and shows them in one popup. Open doubles as the redraw and is called again after a
 * confirmation or an ad, while Update keeps the countdown running.
 */
#include "game/screens/progress/treasure_chest_ui.h"

#include <vector>

#include <fmt/format.h>

#include "game/architecture/definition_library.h"
#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/collection_extension.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/definitions/equipment_definition.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/challenge_popup_ui.h"
#include "game/screens/progress/shop_view.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/reward_popup_ui_data.h"
#include "game/ui/reward_ui_popup.h"
#include "game/world/workshop.h"

namespace UI {

namespace {

// Read from the config at each call instead of being stored, so the texts and the payouts use its
// current values.
const auto& Settings() { return Architecture::Core::RemoteConfig::Globals; }

// The requester receives the answer through OnConfirmation or OnCancellation, so _requestType has
// to be set before this call.
void Ask(const std::string& message, IRequireConfirmation* requester) {
    ScreenManager::ViewManager::OpenPopup<ConfirmationPopup>(
        ScreenManager::ViewData(ConfirmationWindowData{"", message, nullptr, "Yes", "No", requester}));
}

}  // namespace

Architecture::IArchitecture* TreasureChestUI::GetArchitecture() const { return Architecture::Engine::Interface(); }

// Looks the system up on first use and keeps the pointer. A failed lookup is not remembered, so
// the next call tries again and callers have to handle null.
Inventory::InventoryManager* TreasureChestUI::Inventory() {
    if (!_inventory) _inventory = Architecture::Engine::Interface()->GetSystem<Inventory::InventoryManager>();
    return _inventory;
}

World::Workshop* TreasureChestUI::Workshop() {
    if (!_workshop) _workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    return _workshop;
}

void TreasureChestUI::Open(const ScreenManager::ViewData& data) {
    ScreenManager::UIElement::Open(data);
    auto* workshop = Workshop();
    if (!workshop) return;
    // Runs before the counters are read, so whatever it changes is drawn in the same pass.
    workshop->HandleTreasureChestRefresh();
    const auto& settings = Settings();
    if (auto* label = AdItemAmountLabel.Get())
        label->SetText(fmt::format("x{0}", settings.ItemsPerAdTreasureChestUnlock));
    if (auto* label = AdRemainingCountLabel.Get())
        label->SetText(fmt::format("{0}/{1}", workshop->AdTreasureChestsRemaining, settings.MaxAmountOfAdChestsPerDay));
    if (auto* label = PremiumItemAmountLabel.Get())
        label->SetText(fmt::format("x{0}", settings.ItemsPerPremiumTreasureChestUnlock));
    if (auto* label = PremiumCostLabel.Get())
        label->SetText(fmt::format("<sprite index=[2]> {0}", settings.PremiumTreasureChestUnlockCost));
    // Blocked while an ad is running too, so a second one cannot be started before the first has
    // reported back.
    if (auto* button = AdWatchButton.Get())
        button->SetInteractable(workshop->AdTreasureChestsRemaining > 0 && !_adRunning);
}

void TreasureChestUI::Close() {
    ScreenManager::UIElement::Close();
    Architecture::Core::Helper::SaveGame();
}

void TreasureChestUI::Update() {
    if (!IsOpen()) return;
    auto* workshop = Workshop();
    auto* label = RefreshLabel.Get();
    if (!workshop || !label) return;
    // For a refresh due at 12:00 the label shows 15 minutes at 11:45, and 10 minutes at 12:10.
    auto remaining = workshop->TreasureChestRefreshTime - Architecture::Core::TimeManager::LocalTime();
    // The countdown shows no sign: past its time it counts up until the next refill.
    if (remaining.count() < 0) remaining = -remaining;
    label->SetText(ChallengePopupUI::FormatRemaining(remaining));
}

void TreasureChestUI::RequestWatchAd() {
    _requestType = RequestType::Ad;
    Ask(fmt::format(AD_MESSAGE, Settings().ItemsPerAdTreasureChestUnlock), this);
}

void TreasureChestUI::RequestPremiumOpen() {
    const auto& settings = Settings();
    auto* wallet = Inventory();
    if (!wallet ||
        !wallet->CanAfford(Inventory::ResourceType::PremiumCurrency, settings.PremiumTreasureChestUnlockCost)) {
        // Too few gems leads to the shop instead of a question; _requestType is left as it was.
        ScreenManager::ViewManager::OpenView<ShopView>();
        return;
    }
    _requestType = RequestType::Premium;
    Ask(fmt::format(PREMIUM_MESSAGE, settings.PremiumTreasureChestUnlockCost,
                    settings.ItemsPerPremiumTreasureChestUnlock),
        this);
}

void TreasureChestUI::OnConfirmation() {
    const auto& settings = Settings();
    auto* wallet = Inventory();
    auto* workshop = Workshop();
    if (!wallet || !workshop) return;
    // The request is taken and reset before acting on it, so a repeated confirmation finds None
    // and neither pays nor starts an ad.
    const RequestType request = _requestType;
    _requestType = RequestType::None;
    if (request == RequestType::Premium) {
        const int cost = settings.PremiumTreasureChestUnlockCost;
        // The gems may have gone while the question was up.
        if (wallet->CanAfford(Inventory::ResourceType::PremiumCurrency, cost)) {
            wallet->DeductResource({{Inventory::ResourceType::PremiumCurrency, cost}}, Inventory::SpendLocation::None);
            RollItems(settings.ItemsPerPremiumTreasureChestUnlock);
        }
    } else if (request == RequestType::Ad && workshop->AdTreasureChestsRemaining > 0 && !_adRunning) {
        // Set before the ad is requested, so a callback that arrives during the call can clear it
        // again without being overwritten here.
        _adRunning = true;
        // The ad may outlast this popup. The weak reference lets the callback do nothing if the
        // chest has been destroyed by then.
        Platform::Ref<TreasureChestUI> self(this);
        Architecture::Core::Helper::RequestRewardedAd(AD_PLACEMENT, [self](bool completed) {
            if (auto* chest = self.Get()) chest->OnAdWatched(completed);
        });
    }
    // Redraws on both paths, and also when nothing was bought; after an ad request this is what
    // greys out the ad button.
    Open(ScreenManager::ViewData());
}

// Ends the ad attempt whether or not it was completed. The remaining count is checked again, since
// it was last read before the ad began and must not drop below zero.
void TreasureChestUI::OnAdWatched(bool completed) {
    _adRunning = false;
    auto* workshop = Workshop();
    // The day's ad chest is spent only by an ad that was watched to the end.
    if (completed && workshop && workshop->AdTreasureChestsRemaining > 0) {
        workshop->AdTreasureChestsRemaining -= 1;
        RollItems(Settings().ItemsPerAdTreasureChestUnlock);
    }
    // Guarded because Open does more than redraw: it also runs the base class opening, which a
    // popup closed during the ad must not go through.
    if (IsOpen()) Open(ScreenManager::ViewData());
}

// Draws without replacement from a local copy of the eligible cosmetics, and falls back to gems
// once that copy is empty. With 2 cosmetics left and a count of 5, the player gets both of them
// and 3 times 25, so 75 gems.
void TreasureChestUI::RollItems(int count) {
    auto* wallet = Inventory();
    if (!wallet) return;
    auto pool = Architecture::Core::DefinitionLibrary::instance()->GetAll<Definitions::EquipmentDefinition>(
        [](const auto& d) { return d->IsEnabled && !d->UnlockedByDefault && d->CanAppearInTreasureChest; });
    std::vector<RewardPopupUIData> shown;
    for (int i = 0; i < count; ++i) {
        RewardPopupUIData entry;
        if (pool.empty()) {
            wallet->AddResource(Inventory::ResourceType::PremiumCurrency, EMPTY_POOL_GEMS, REWARD_SOURCE);
            entry.RewardAmounts =
                RewardPopupUIData::Amounts{{Inventory::ResourceType::PremiumCurrency, EMPTY_POOL_GEMS}};
        } else {
            // Removes the drawn item from the local pool, which is what keeps it from coming up
            // again in this chest.
            auto cosmetic = Architecture::Extensions::CollectionExtension::RandomItemRemove(pool);
            wallet->AddEquipment(cosmetic);
            entry.Definition = cosmetic;
        }
        shown.push_back(std::move(entry));
    }
    // Opened once after the loop, so the whole draw appears in a single popup.
    ScreenManager::ViewManager::OpenPopup<RewardUIPopup>(ScreenManager::ViewData(shown));
    _requestType = RequestType::None;
}

}  // namespace UI
