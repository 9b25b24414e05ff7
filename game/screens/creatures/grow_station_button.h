/*
 * Declares the component that stands for one growth slot on screen. Its owner calls Refresh with
 * the level and the grow time, and the component keeps both for its own redraws. The pending
 * RequestType ties a question to its answer, which arrives through OnConfirmation or
 * OnCancellation.
 */
#pragma once

#include <memory>

#include "game/architecture/i_system.h"
#include "game/creatures/growth_slot.h"
#include "game/vocabulary/i_require_confirmation.h"
#include "platform/runtime/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Creatures {
class CreatureManager;
}
namespace Inventory {
class InventoryManager;
}

namespace UI {

// One growth slot of the grow station: locked, empty, growing or ready, with its paid actions
// behind one question each.
class GrowStationButton : public Platform::Component, public IRequireConfirmation, public Architecture::ICanGetSystem {
public:
    static constexpr std::string_view TypeFullName = "UI.GrowStationButton";
    // The highest slot index the previous-slot rule looks at.
    static constexpr int LAST_SLOT_INDEX = 4;

    // None means that no question is waiting; confirming in that state performs no action.
    enum class RequestType : int { None = 0, FinishImmediately = 1, Cancel = 2, UnlockSlot = 3, Grow = 4, Water = 5 };

    // Counted from zero and read by OnEnable to fetch the slot, so it must be set before the
    // component is enabled. A later change alone doesn't switch the slot.
    int Index = 0;
    Platform::Ref<Platform::GameObject> InProgressParent, FinishedParent, LockedParent, InActiveParent;
    Platform::Ref<Platform::Button> CancelButton, WaterButton, FinishImmediatelyButton, UnlockPremiumButton, GrowButton;
    static constexpr const char* WATER_PLACEMENT = "SKIP_GROWTH";
    Platform::Ref<Platform::Label> GrowCostLabel, UnlockCostLabel, RequiredLevelLabel, TimerLabel,
        FinishImmediatelyLabel;
    Platform::Ref<Platform::Image> GrowImage_01, GrowImage_02, GrowImage_03;

    Architecture::IArchitecture* GetArchitecture() const override;

    void Refresh(int currentLevel, int baseGrowTimeInMinutes);
    void RequestStartGrowth();
    void RequestCancelGrowth();
    void RequestFinishImmediately();
    void RequestUnlock();
    void RequestWater();
    void Collect();
    void OnConfirmation() override;
    // Declining only forgets the request; slot and wallet stay as they were.
    void OnCancellation() override { _requestType = RequestType::None; }

    RequestType PendingRequest() const { return _requestType; }
    const std::shared_ptr<Creatures::GrowthSlot>& Slot() const { return _slot; }
    std::string TypeName() const override { return std::string(TypeFullName); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Creatures::CreatureManager* CreatureManager();
    Inventory::InventoryManager* InventoryManager();
    void Ask(RequestType type, const std::string& message);
    void HideAll();
    void DrawFinishPrice();
    static void Show(const Platform::Ref<Platform::GameObject>& object, bool shown);

    // In minutes. The 60 serves until Refresh brings a positive value, and BeginGrowth receives
    // whatever is held here.
    int _totalGrowTimeInMinutes = 60;
    int _currentLevel = 1;
    std::shared_ptr<Creatures::GrowthSlot> _slot;
    RequestType _requestType = RequestType::None;
    // Meaningful only while FinishImmediately is pending; each such request sets it anew before
    // asking.
    int _askedFinishCost = 0;
    // Both managers are borrowed pointers, filled on first use and never deleted here.
    Creatures::CreatureManager* _creatureManager = nullptr;
    Inventory::InventoryManager* _inventoryManager = nullptr;
};

}  // namespace UI
