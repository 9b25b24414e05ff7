/*
 * Keeps the HUD's level, progress bar, reward badge and glow in step with the workshop by polling
 * it in Update. The badge is checked on every frame, while the label and bar change only when the
 * total experience differs from _shownXp. The same comparison triggers the pop, and a drop against
 * _previousFill triggers the glow, which Update later ends by time.
 */
#include "game/screens/progress/workshop_hud_button.h"

#include <string>

#include "game/architecture/engine.h"
#include "game/creatures/xp.h"
#include "game/world/workshop.h"
#include "game/world/workshop_reward_manager.h"
#include "platform/audio/audio_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tweens.h"

namespace UI {

void WorkshopHUDButton::CheckForRewards(int level) {
    auto* track = Architecture::Engine::Interface()->GetSystem<World::WorkshopRewardManager>();
    // Without a reward manager the badge is switched off rather than left as it was.
    if (auto* badge = Notifier.Get()) badge->SetActive(track && track->HasUnlockedAndUncollectedRewards(level));
}

void WorkshopHUDButton::Start() {
    auto* icon = Icon.Get();
    if (!icon) return;
    // Kept after it completes, so every pop restarts the same punch.
    _punch = Platform::Tweens::NewSequence();
    _punch->Append(Platform::Tweens::PunchScale(icon, {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, 10, 1));
    _punch->SetAutoKill(false);
}

void WorkshopHUDButton::Pop() {
    if (_punch) _punch->Restart();
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    // The sound's last argument is the level progress, or 0 when the workshop or its experience is
    // not there.
    const float progress = workshop && workshop->Xp ? workshop->Xp->GetTotalProgressForCurrentLevel() : 0.0f;
    Platform::AudioManager::Play(POP_SOUND, 1, 0, progress);
}

void WorkshopHUDButton::StartGlowEffect() {
    _isGlowing = true;
    // Stored as an end time, which Update compares with the runtime clock.
    _glowEndTime = Platform::Runtime::Current().Time() + GLOW_SECONDS;
    if (auto* glow = GlowImage.Get()) glow->SetActive(true);
    Platform::AudioManager::Play("WorkshopLevelUp");
}

void WorkshopHUDButton::StopGlowEffect() {
    _isGlowing = false;
    if (auto* glow = GlowImage.Get()) glow->SetActive(false);
}

void WorkshopHUDButton::Update() {
    // Stands before the early returns below, so a glow also ends while the workshop is
    // unavailable.
    if (_isGlowing && Platform::Runtime::Current().Time() >= _glowEndTime) StopGlowEffect();
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    if (!workshop || !workshop->Xp) return;
    const int level = workshop->CurrentLevel();
    // Redrawn on every frame: a collected reward turns the badge off without an experience change.
    CheckForRewards(level);
    if (workshop->Xp->TotalXp == _shownXp) return;
    // _shownXp starts at -1, so the first draw fills the label and bar without a pop. Must be
    // worked out before the next line overwrites the old value.
    const bool gained = _shownXp >= 0 && workshop->Xp->TotalXp > _shownXp;
    _shownXp = workshop->Xp->TotalXp;
    if (auto* label = LevelLabel.Get()) label->SetText(std::to_string(level));
    const float progress = workshop->Xp->GetTotalProgressForCurrentLevel();
    // A falling progress is how a level-up shows; one glow at a time.
    if (_previousFill >= 0 && progress < _previousFill && !_isGlowing) StartGlowEffect();
    // Going from 0.9 to 0.1 starts the glow. The starting value of -1 keeps the first draw from
    // counting as a fall.
    _previousFill = progress;
    if (auto* bar = ProgressBar.Get()) bar->SetValue(progress);
    if (gained) Pop();
}

}  // namespace UI
