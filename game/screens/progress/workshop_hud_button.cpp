/*
 * Keeps the HUD's level number, reward badge and experience feedback in step with the workshop by
 * polling it each frame. Update first refreshes the badge and glow through CheckForRewards, then
 * compares the total experience with the last value shown and pops the icon on a gain. The label's
 * material carries the glow period from CheckForRewards to CycleGlow, where zero means no glow.
 */
#include "game/screens/progress/workshop_hud_button.h"

#include <cmath>
#include <numbers>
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
    const bool waiting = track && track->HasUnlockedAndUncollectedRewards(level);
    if (auto* badge = Notifier.Get()) badge->SetActive(waiting);
    if (auto* label = LevelLabel.Get()) label->SetMaterialFloat(CYCLE_TIME, waiting ? GLOW_CYCLE_SECONDS : 0.0f);
    CycleGlow();
}

void WorkshopHUDButton::CycleGlow() {
    auto* label = LevelLabel.Get();
    if (!label) return;
    // The label's own colour is taken once, before the first tint; reading it later would pick up
    // a glow colour as the base.
    if (!_inkTaken) {
        _ink = label->Color;
        _inkTaken = true;
    }
    // The number swings between its ink and the glow colour once per cycle.
    const float cycle = label->GetMaterialFloat(CYCLE_TIME);
    float glow = 0;
    if (cycle > 0) {
        // A cosine gives a smooth swing without a jump at the wrap: with a 1.5 second cycle, time
        // 3.75 gives phase 0.5 and full glow, and time 4.5 gives phase 0 and plain ink.
        const double phase = std::fmod(Platform::Runtime::Current().Time(), cycle) / cycle;
        glow = static_cast<float>(0.5 - 0.5 * std::cos(phase * 2 * std::numbers::pi));
    }
    label->Color = {Platform::Lerp(_ink.r, GLOW_COLOUR.r, glow), Platform::Lerp(_ink.g, GLOW_COLOUR.g, glow),
                    Platform::Lerp(_ink.b, GLOW_COLOUR.b, glow), _ink.a};
}

void WorkshopHUDButton::Start() {
    auto* icon = Icon.Get();
    if (!icon) return;
    // Kept after it completes, so every pop restarts the same punch.
    _punch = Platform::Tweens::NewSequence();
    _punch->Append(Platform::Tweens::PunchScale(icon, {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, 10, 1));
    // Without an icon, Start leaves this sequence empty and Pop just plays its sound.
    _punch->SetAutoKill(false);
}

void WorkshopHUDButton::Pop() {
    if (_punch) _punch->Restart();
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    const float progress = workshop && workshop->Xp ? workshop->Xp->GetTotalProgressForCurrentLevel() : 0.0f;
    Platform::AudioManager::Play(POP_SOUND, 1, 0, progress);
}

void WorkshopHUDButton::Update() {
    auto* workshop = Architecture::Engine::Interface()->GetSystem<World::Workshop>();
    if (!workshop || !workshop->Xp) return;
    const int level = workshop->CurrentLevel();
    // Redrawn on every frame: a collected reward turns the badge off without an experience change.
    CheckForRewards(level);
    // The text and the pop are skipped while the experience is unchanged.
    if (workshop->Xp->TotalXp == _shownXp) return;
    // The starting value of -1 marks that nothing has been shown, so the first draw stays silent.
    // Going from 120 to 150 pops; a drop from 150 to 0 only updates the number.
    const bool gained = _shownXp >= 0 && workshop->Xp->TotalXp > _shownXp;
    _shownXp = workshop->Xp->TotalXp;
    if (auto* label = LevelLabel.Get()) label->SetText(std::to_string(level));
    if (gained) Pop();
}

}  // namespace UI
