/*
 * Declares the treasure chest popup, which asks for confirmation, then opens the chest for an ad
 * or for gems. It is its own confirmation requester, and the members at the bottom carry the state
 * between question, ad and payout.
 */
#pragma once

#include "game/architecture/i_system.h"
#include "game/screen_manager/popup.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class Workshop;
}

namespace UI {

// Random cosmetics for a watched ad (a few times a day) or for gems.
class TreasureChestUI : public ScreenManager::Popup, public IRequireConfirmation, public Architecture::ICanGetSystem {
public:
    IDLE_TYPE_NAME("UI.TreasureChestUI")

    Architecture::IArchitecture* GetArchitecture() const override;

    // What the open question is about; None means that no request is waiting for an answer.
    enum class RequestType : int { None = -1, Ad = 0, Premium = 1 };

    static constexpr const char* AD_PLACEMENT = "OPEN_TREASURE_CHEST";
    static constexpr const char* AD_MESSAGE = "Watch an Ad to open the chest and get {0} item?";
    static constexpr const char* PREMIUM_MESSAGE = "Use <sprite index=[2]> {0} to open the chest and get {1} items?";
    static constexpr const char* REWARD_SOURCE = "TREASURE_CHEST";
    // What a draw gives once every chest cosmetic is gone from the pool.
    static constexpr int EMPTY_POOL_GEMS = 25;

    Platform::Ref<Platform::Label> AdItemAmountLabel;
    Platform::Ref<Platform::Label> AdRemainingCountLabel;
    Platform::Ref<Platform::Label> PremiumItemAmountLabel;
    Platform::Ref<Platform::Label> PremiumCostLabel;
    Platform::Ref<Platform::Label> RefreshLabel;
    Platform::Ref<Platform::Button> AdWatchButton;

    void Open(const ScreenManager::ViewData& data) override;
    void Close() override;
    // Bound to the ad and the gem buttons.
    void RequestWatchAd();
    void RequestPremiumOpen();
    void OnConfirmation() override;
    // Forgets the request, so a later confirmation cannot act on a question that was declined.
    void OnCancellation() override { _requestType = RequestType::None; }

protected:
    void Update() override;

private:
    Inventory::InventoryManager* Inventory();
    World::Workshop* Workshop();
    void OnAdWatched(bool completed);
    // Grants count items; payment or the ad has to be settled by the caller beforehand.
    void RollItems(int count);

    RequestType _requestType = RequestType::Ad;
    // True from the ad request until OnAdWatched, including while the popup is closed.
    bool _adRunning = false;
    // Both system pointers are filled on first use by their getters and are not owned here.
    Inventory::InventoryManager* _inventory = nullptr;
    World::Workshop* _workshop = nullptr;
};

}  // namespace UI
