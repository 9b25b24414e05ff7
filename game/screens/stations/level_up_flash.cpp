/*
 * Plays the level-up effect as one tween sequence plus a separate endless spin of the ray. Play
 * marks the flash as running, and the sequence's completion calls Finish, which hides both images,
 * stops the spin and lets the next Play through.
 */
#include "game/screens/stations/level_up_flash.h"

#include "platform/runtime/game_object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"

namespace Screens {

void LevelUpFlash::Play() {
    auto* glow = Glow.Get();
    auto* ray = Ray.Get();
    if (_isAnimating || !glow || !ray) return;
    _isAnimating = true;
    for (auto* image : {glow, ray}) {
        image->GetGameObject()->SetActive(true);
        image->SetAlpha(0);
    }
    // Reset so that the spin starts from the same angle. With the default timings the sequence
    // lasts 0.3 + 0.2 + 0.3 = 0.8 seconds, so the ray turns 144 of its 180 degrees.
    ray->GetGameObject()->GetTransform().LocalRotation = 0;
    Platform::Tweens::Rotate(ray->GetGameObject(), RAY_TURN_DEGREES, RAY_TURN_SECONDS)
        ->SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);

    auto sequence = Platform::Tweens::NewSequence();
    sequence->Append(Platform::Tweens::Fade(glow, 1, Timing.FadeIn));
    sequence->Join(Platform::Tweens::Fade(ray, 1, Timing.FadeIn));
    sequence->AppendInterval(Timing.Hold);
    sequence->Append(Platform::Tweens::Fade(glow, 0, Timing.FadeOut));
    sequence->Join(Platform::Tweens::Fade(ray, 0, Timing.FadeOut));
    Platform::Ref<LevelUpFlash> self(this);
    sequence->OnComplete([self] {
        if (auto* flash = self.Get()) flash->Finish();
    });
}

void LevelUpFlash::Finish() {
    if (auto* glow = Glow.Get()) glow->GetGameObject()->SetActive(false);
    if (auto* ray = Ray.Get()) {
        ray->GetGameObject()->SetActive(false);
        // The spin loops without end, so it would keep running on the hidden ray unless killed.
        Platform::Tweens::KillTweensOf(ray->GetGameObject());
    }
    _isAnimating = false;
}

}  // namespace Screens
