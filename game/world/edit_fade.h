#pragma once

#include "platform/runtime/game_object.h"
#include "platform/tween/sequence.h"

namespace World {

// The edit-mode fading of one floor object: every sprite of the object, in hierarchy order, fades
// one after another (half a second each) to full or to faded opacity.
class EditFade {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float FADED_ALPHA = 0.3f;

    void FadeIn(Platform::GameObject* object) { FadeTo(object, 1); }
    void FadeOut(Platform::GameObject* object) { FadeTo(object, FADED_ALPHA); }
    void Kill();

private:
    void FadeTo(Platform::GameObject* object, float alpha);

    Platform::SequencePtr _sequence;
};

}  // namespace World
