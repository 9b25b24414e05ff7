/*
 * Draws one growth slot as locked, empty, growing or ready, and carries out the actions on it.
 * Refresh chooses the state and its widgets; Update keeps the countdown and price current and
 * hands back to Refresh once the completion time has passed. Apart from collecting, an action
 * takes two steps: a Request method poses a question through Ask, which remembers its kind, and
 * OnConfirmation acts on the answer. The slot object holds the lasting state, so the widgets can
 * be redrawn from it at any time.
 */
#include "game/screens/creatures/grow_station_button.h"

#include <fmt/format.h>

#include "game/architecture/engine.h"
#include "game/architecture/remote_config/remote_config.h"
#include "game/common/helper.h"
#include "game/common/time_manager.h"
#include "game/creatures/creature_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/screen_manager/view_manager.h"
#include "game/screens/progress/shop_view.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/hud/hud_time_format.h"
#include "game/vocabulary/confirmation_window_data.h"
#include "platform/runtime/game_object.h"

namespace UI {

namespace {
using Inventory::ResourceType;
const auto& Settings() { return Architecture::Core::RemoteConfig::WorkshopSettings; }
// Completion times are compared and written with this one clock here, so a forced finish and a
// natural one are judged alike.
Platform::UtcTime Now() { return Architecture::Core::TimeManager::LocalTime(); }
// Twelve hours. Update enables the water button only above this: 721 minutes left allows it,
// exactly 720 doesn't.
constexpr double WATER_LIMIT_MINUTES = 720;
}  // namespace

Architecture::IArchitecture* GrowStationButton::GetArchitecture() const { return Architecture::Engine::Interface(); }

// Looks the manager up on first use and keeps the pointer. A null result isn't remembered as
// final, so the next call tries again, and callers must cope with null.
Creatures::CreatureManager* GrowStationButton::CreatureManager() {
    if (!_creatureManager) _creatureManager = GetArchitecture()->GetSystem<Creatures::CreatureManager>();
    return _creatureManager;
}

Inventory::InventoryManager* GrowStationButton::InventoryManager() {
    if (!_inventoryManager) _inventoryManager = GetArchitecture()->GetSystem<Inventory::InventoryManager>();
    return _inventoryManager;
}

// The slot is fetched anew at each enabling. Without one, Refresh stops after storing its
// arguments and Update does nothing.
void GrowStationButton::OnEnable() { _slot = CreatureManager() ? CreatureManager()->GetGrowthSlot(Index) : nullptr; }

void GrowStationButton::Show(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Puts the state widgets back to hidden, so that each branch of Refresh only has to switch on what
// it needs.
void GrowStationButton::HideAll() {
    for (const auto* parent : {&InProgressParent, &FinishedParent, &LockedParent, &InActiveParent})
        Show(*parent, false);
    if (auto* button = CancelButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* label = RequiredLevelLabel.Get()) label->GetGameObject()->SetActive(false);
    for (const auto* image : {&GrowImage_01, &GrowImage_02, &GrowImage_03})
        if (auto* i = image->Get()) i->GetGameObject()->SetActive(false);
    if (auto* label = TimerLabel.Get()) label->SetText("");
}

void GrowStationButton::Refresh(int currentLevel, int baseGrowTimeInMinutes) {
    // Both values are stored before the slot check because Update, Collect and OnConfirmation
    // redraw with them later. A time of zero or less keeps the one already held.
    _currentLevel = currentLevel;
    if (baseGrowTimeInMinutes > 0) _totalGrowTimeInMinutes = baseGrowTimeInMinutes;
    if (!_slot) return;
    HideAll();
    // The first slot has no previous one, and a missing previous slot does not lock this one.
    auto previous = Index > 0 && CreatureManager()
                        ? CreatureManager()->GetGrowthSlot(std::clamp(Index - 1, 0, LAST_SLOT_INDEX))
                        : nullptr;
    // Slots open in order, so this comes before the slot's own state: with Index 2, a locked slot
    // 1 shows this one as locked too, whatever its own flag says.
    if (previous && !previous->IsUnlocked) {
        Show(LockedParent, true);
        if (auto* button = UnlockPremiumButton.Get()) button->GetGameObject()->SetActive(false);
        if (auto* label = RequiredLevelLabel.Get()) {
            label->GetGameObject()->SetActive(true);
            label->SetText("Unlock previous slot first!");
        }
        return;
    }
    if (!_slot->IsUnlocked) {
        if (auto* label = RequiredLevelLabel.Get()) {
            label->GetGameObject()->SetActive(_slot->RequiredLevel > 0);
            label->SetText(fmt::format("Unlocked at station level {0}", _slot->RequiredLevel));
        }
        // A priced slot offers its button at any level. One without a price waits for the level:
        // with a required level of 5 it is hidden at 4 and shown at 5, labelled just "Unlock".
        if (auto* button = UnlockPremiumButton.Get())
            button->GetGameObject()->SetActive(_slot->PremiumUnlockCost > 0 || currentLevel >= _slot->RequiredLevel);
        if (auto* label = UnlockCostLabel.Get())
            label->SetText(_slot->PremiumUnlockCost <= 0
                               ? std::string("Unlock")
                               : fmt::format("Unlock <sprite index=[2]>{0}", _slot->PremiumUnlockCost));
        Show(LockedParent, true);
        return;
    }
    if (!_slot->IsActive()) {
        if (auto* label = GrowCostLabel.Get())
            label->SetText(fmt::format("<sprite index=[1]>{0} Plant", Settings().GrowCreatureSeedCost));
        Show(InActiveParent, true);
        // The button is greyed out, not hidden, when the currency is short. This is judged only at
        // a Refresh, so RequestStartGrowth checks the wallet again.
        if (auto* button = GrowButton.Get())
            button->SetInteractable(
                InventoryManager() &&
                InventoryManager()->CanAfford(ResourceType::UnlockCurrency, Settings().GrowCreatureSeedCost));
        return;
    }
    const double remaining = _slot->TotalMinutesUntilCompletion();
    if (_slot->CompletionTime < Now()) {
        if (auto* image = GrowImage_03.Get()) image->GetGameObject()->SetActive(true);
        if (auto* label = TimerLabel.Get()) label->SetText("Ready to Collect!");
        Show(FinishedParent, true);
        return;
    }
    const double base = Settings().BaseCreatureGrowTimeInMinutes;
    // The share of the base time still to go picks the picture. With a base of 240 minutes, 200
    // left gives 0.83 and the first picture, 120 gives 0.5 and the second, 30 gives 0.125 and the
    // third. A base of 0 would divide by zero, so it counts as 0.
    const double r = base != 0 ? remaining / base : 0;
    const auto& picture = r > 0.75 ? GrowImage_01 : (r > 0.25 && r < 0.75 ? GrowImage_02 : GrowImage_03);
    if (auto* image = picture.Get()) image->GetGameObject()->SetActive(true);
    Show(InProgressParent, true);
    if (auto* button = CancelButton.Get()) button->GetGameObject()->SetActive(true);
    DrawFinishPrice();
}

void GrowStationButton::DrawFinishPrice() {
    auto* label = FinishImmediatelyLabel.Get();
    if (!label || !_slot) return;
    // The price falls as the growth goes on; the button always shows the price a press asks.
    std::string text = fmt::format("Finish Immediately <sprite index=[2]>{0}", _slot->FinishImmediatelyCost());
    // Update comes here every frame while the slot grows, so the label is set only when its text
    // differs.
    if (label->Text() != text) label->SetText(std::move(text));
}

void GrowStationButton::Update() {
    if (!_slot) return;
    // Past the completion time Refresh takes over and swaps the growing widgets for the finished
    // ones, so the countdown below never runs for a time already gone.
    if (Now() > _slot->CompletionTime) {
        Refresh(_currentLevel, _totalGrowTimeInMinutes);
        return;
    }
    if (auto* label = TimerLabel.Get()) label->SetText(HudTimeFormat::Until(_slot->CompletionTime));
    if (_slot->IsActive()) DrawFinishPrice();
    if (auto* button = WaterButton.Get())
        button->SetInteractable(_slot->TotalMinutesUntilCompletion() > WATER_LIMIT_MINUTES);
}

void GrowStationButton::Ask(RequestType type, const std::string& message) {
    // Stored before the question goes out, so that even an immediate answer finds it. There is
    // room for one request only: a later question replaces the earlier one.
    _requestType = type;
    ConfirmationPopup::AskYesNo("", message, ConfirmationNotifier(this));
}

void GrowStationButton::RequestStartGrowth() {
    const int cost = Settings().GrowCreatureSeedCost;
    // Too little currency ends this quietly, whereas the two premium requests open the shop.
    if (!InventoryManager() || !InventoryManager()->CanAfford(ResourceType::UnlockCurrency, cost)) return;
    Ask(RequestType::Grow, fmt::format("Grow a critter here for <sprite index=[1]>{0}?", cost));
}

void GrowStationButton::RequestCancelGrowth() { Ask(RequestType::Cancel, "Do you wish to cancel?"); }

void GrowStationButton::RequestFinishImmediately() {
    if (!_slot) return;
    const int cost = _slot->FinishImmediatelyCost();
    if (!InventoryManager() || !InventoryManager()->CanAfford(ResourceType::PremiumCurrency, cost)) {
        ScreenManager::ViewManager::OpenView<ShopView>();
        return;
    }
    // Kept because the cost is computed afresh on each call and may differ by the time the player
    // answers.
    _askedFinishCost = cost;
    Ask(RequestType::FinishImmediately, fmt::format("Use <sprite index=[2]>{0} to finish immediately?", cost));
}

void GrowStationButton::RequestWater() {
    // The setting is in minutes and the question in hours: 120 is shown as 2h.
    Ask(RequestType::Water,
        fmt::format("Watch an ad to reduce grow time by {0}h?", Settings().GrowCreatureAdReductionTimeInMinutes / 60));
}

void GrowStationButton::RequestUnlock() {
    if (!_slot) return;
    // A slot without a premium price skips the wallet check and never leads to the shop.
    if (_slot->PremiumUnlockCost > 0 && (!InventoryManager() || !InventoryManager()->CanAfford(_slot->UnlockCost()))) {
        ScreenManager::ViewManager::OpenView<ShopView>();
        return;
    }
    Ask(RequestType::UnlockSlot,
        _slot->PremiumUnlockCost > 0
            ? fmt::format("Unlock this slot for <sprite index=[2]>{0}", _slot->PremiumUnlockCost)
            : std::string("Unlock this slot?"));
}

void GrowStationButton::Collect() {
    if (!_slot) return;
    _slot->CollectGrowth();
    Refresh(_currentLevel, _totalGrowTimeInMinutes);
}

void GrowStationButton::OnConfirmation() {
    // Taking the request and clearing it in one step means a second answer finds None and can't
    // charge twice. It comes before the early return, so nothing stays pending there either.
    const RequestType request = std::exchange(_requestType, RequestType::None);
    auto* wallet = InventoryManager();
    if (!_slot || !wallet) return;
    // Each answer checks again what it relies on: the wallet or the slot may have changed meanwhile.
    switch (request) {
        case RequestType::FinishImmediately: {
            // The price the question named, not the lower one a minute later.
            const int cost = _askedFinishCost;
            if (!_slot->IsActive() || !wallet->CanAfford(ResourceType::PremiumCurrency, cost)) break;
            wallet->DeductResource(ResourceType::PremiumCurrency, cost, Inventory::SpendLocation::None);
            // Refresh and Update test strictly for a time in the past, so a full minute back makes
            // the slot count as done in the redraw below.
            _slot->CompletionTime = Now() - std::chrono::minutes(1);
            break;
        }
        case RequestType::Cancel: _slot->Cancel(); break;
        case RequestType::UnlockSlot:
            // An already unlocked slot leaves here before any payment, so it isn't paid for twice.
            if (_slot->IsUnlocked || !wallet->CanAfford(_slot->UnlockCost())) break;
            _slot->IsUnlocked = true;
            wallet->DeductResource(_slot->UnlockCost(), Inventory::SpendLocation::GROW_STATION);
            break;
        case RequestType::Grow: {
            const int cost = Settings().GrowCreatureSeedCost;
            if (_slot->IsActive() || !_slot->IsUnlocked || !wallet->CanAfford(ResourceType::UnlockCurrency, cost))
                break;
            // Payment follows a successful start only; if BeginGrowth returns false, nothing is
            // deducted.
            if (_slot->BeginGrowth(_totalGrowTimeInMinutes))
                wallet->DeductResource(ResourceType::UnlockCurrency, cost, Inventory::SpendLocation::GROW_STATION);
            break;
        }
        case RequestType::Water: {
            // The ad answers later: its reduction counts only while the slot grows the same creature.
            auto slot = _slot;
            auto species = _slot->TargetDefinition;
            // The callback shares ownership of the slot but reaches the button through a Ref, so
            // the reduction still counts when the button is gone by the time the ad ends.
            Platform::Ref<GrowStationButton> self(this);
            Architecture::Core::Helper::RequestRewardedAd(WATER_PLACEMENT, [slot, species, self](bool watched) {
                if (!watched || !slot || !species || slot->TargetDefinition != species || slot->IsFinished()) return;
                // With 300 minutes left and a reduction of 120, 180 remain. A reduction larger
                // than the rest puts the time in the past, and the slot then shows as ready.
                slot->CompletionTime -= std::chrono::minutes(Settings().GrowCreatureAdReductionTimeInMinutes);
                if (auto* button = self.Get()) button->Refresh(button->_currentLevel, button->_totalGrowTimeInMinutes);
                // The save at the end of OnConfirmation doesn't wait for the ad, so the reduction
                // needs one of its own.
                Architecture::Core::Helper::SaveGame();
            });
            break;
        }
        case RequestType::None: break;
    }
    // Reached after a failed check too, so the widgets then show what the slot and wallet really
    // hold.
    Refresh(_currentLevel, _totalGrowTimeInMinutes);
    Architecture::Core::Helper::SaveGame();
}

}  // namespace UI
