/*
 * Declares the row that ties one challenge to its progress, reward and collect widgets. The bound
 * challenge is the state its methods share: SetUI replaces it, while Refresh and Collect do
 * nothing without it.
 */
#pragma once

#include <memory>
#include <string>

#include "game/ui/engine_system_user.h"
#include "game/ui/generic_list_item_ui.h"
#include "game/world/challenge.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace Inventory {
class InventoryManager;
}
namespace World {
class Workshop;
}

namespace UI {

// A row of the challenge lists: text, reward, progress and the collect button that pays the reward.
class ChallengeListDisplayUI : public GenericListItemUI, public EngineSystemUser {
public:
    IDLE_TYPE_NAME("UI.ChallengeListDisplayUI")

    static constexpr const char* REWARD_SOURCE = "CHALLENGE";
    // The placeholder takes the exception's message.
    static constexpr const char* ACHIEVEMENT_FAILED = "Failed to report achievement! {0}";

    Platform::Ref<Platform::Slider> ProgressSlider;
    Platform::Ref<Platform::Label> ProgressLabel;
    Platform::Ref<Platform::Label> RewardAmountLabel;
    Platform::Ref<Platform::Button> CollectButton;
    Platform::Ref<Platform::GameObject> CompletedParent;

    // 0 to 1; 0 without a challenge.
    float Progress() const;
    // Null until SetUI is given a challenge, and again after it is given anything else.
    std::shared_ptr<World::Challenge> Linked() const { return _linked; }

    using GenericListItemUI::SetUI;
    void SetUI(const std::shared_ptr<ICanDisplayInList>& target) override;
    // Updates progress, completed mark and button only; a changed reward or name needs SetUI.
    void Refresh() override;
    // Pays a finished challenge's reward once.
    void Collect();

private:
    // Used for the label and also for paying scaled gold, so a change here alters both.
    int ShownAmount(const Inventory::Reward& reward);
    void PayReward(const Inventory::Reward& reward);
    void ReportAchievement(const Definitions::ChallengeDefinition& definition);

    // Shared ownership keeps the challenge alive while the row shows it.
    std::shared_ptr<World::Challenge> _linked;
    mutable Inventory::InventoryManager* _inventoryManager = nullptr;
    mutable World::Workshop* _workshop = nullptr;
};

}  // namespace UI
