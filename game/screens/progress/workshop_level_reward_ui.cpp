/*
 * Rebuilds the reward cells and the number of one track level, and hands out the live cells so
 * that a caller can collect them.
 */
#include "game/screens/progress/workshop_level_reward_ui.h"

#include <fmt/format.h>

#include "game/screens/progress/single_workshop_reward_ui.h"

namespace UI {

void WorkshopLevelRewardUI::SetFromRewards(int level, const World::LevelRewardList& rewards) {
    if (auto* parent = SingleRewardParent.Get()) {
        for (auto* cell : parent->Children()) {
            // Gone from sight at once; the object itself goes at the end of the frame.
            cell->SetActive(false);
            Platform::Destroy(cell);
        }
        // Without a template the old cells are still removed and the row stays empty.
        if (SingleRewardUIPrefab)
            for (const auto& reward : rewards)
                if (auto* cell = SingleRewardUIPrefab(parent)) cell->SetUI(level, reward);
    }
    if (auto* label = LevelLabel.Get()) label->SetText(fmt::format(LEVEL_TEXT, level));
}

std::vector<SingleWorkshopRewardUI*> WorkshopLevelRewardUI::Cells() const {
    std::vector<SingleWorkshopRewardUI*> cells;
    if (auto* parent = SingleRewardParent.Get())
        for (auto* child : parent->Children())
            if (child->ActiveSelf())
                if (auto* cell = child->GetComponent<SingleWorkshopRewardUI>()) cells.push_back(cell);
    return cells;
}

}  // namespace UI
