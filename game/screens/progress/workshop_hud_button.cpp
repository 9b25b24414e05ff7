#include "game/screens/progress/workshop_hud_button.h"

#include <string>

#include "game/architecture/engine.h"
#include "game/creatures/xp.h"
#include "game/world/workshop.h"
#include "game/world/workshop_reward_manager.h"

namespace UI {

void WorkshopHUDButton::CheckForRewards(int level) {
    auto* track = Architecture::Engine::Interface()->GetSystem<World::WorkshopRewardManager>();
    if (auto* badge = Notifier.Get()) badge->SetActive(track && track->HasUnlockedAndUncollectedRewards(level));
}

void WorkshopHUDButton::Update() {
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    if (!workshop || !workshop->Xp) return;
    const int level = workshop->CurrentLevel();
    // Redrawn on every frame: a collected reward turns the badge off without an experience change.
    CheckForRewards(level);
    if (workshop->Xp->TotalXp == _shownXp) return;
    _shownXp = workshop->Xp->TotalXp;
    if (auto* label = LevelLabel.Get()) label->SetText(std::to_string(level));
    if (auto* bar = ProgressBar.Get()) bar->SetValue(workshop->Xp->GetTotalProgressForCurrentLevel());
}

}  // namespace UI
