/*
 * Looks up the animator of its own object once in Awake, then passes each movement vector on as
 * two float parameters.
 */
#include "game/common/world_animator.h"

#include "platform/runtime/game_object.h"

namespace Architecture::Core {

void WorldAnimator::Awake() { _animator = GetGameObject()->GetComponent<Platform::Animator>(); }

void WorldAnimator::SetMoveVector(float x, float y) {
    Platform::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetFloat(XMove, x);
    animator->SetFloat(YMove, y);
}

}  // namespace Architecture::Core
