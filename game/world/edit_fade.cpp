/*
 * Fades an object's sprites through one tween sequence at a time; starting a fade kills the
 * previous one, even when the new object is null.
 */
#include "game/world/edit_fade.h"

#include "platform/tween/tweens.h"
#include "platform/world/sprite_renderer.h"

namespace World {

void EditFade::Kill() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void EditFade::FadeTo(Platform::GameObject* object, float alpha) {
    Kill();
    if (!object) return;
    _sequence = Platform::Tweens::NewSequence();
    for (auto* renderer : object->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
        // Checked at each use, as a sprite may be gone before its turn: the third starts after a
        // full second.
        Platform::Ref<Platform::SpriteRenderer> target(renderer);
        _sequence->Append(Platform::Tweens::FadeColor(
            renderer, [target] { return target ? target->Tint : Platform::Color{}; },
            [target](Platform::Color color) {
                if (target) target->Tint = color;
            },
            alpha, FADE_SECONDS));
    }
    _sequence->SetTarget(object);
}

}  // namespace World
