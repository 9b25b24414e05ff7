#pragma once

#include "game/ui/tap_guard.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace TestSupport {

// Taps come at a player's pace: after a question was answered, the next tap waits (at most a
// second of frames) until the dialog's guard against stray taps has lowered.
inline void WaitOutTapGuard(float frame = 1.0f / 60.0f) {
    auto& runtime = Platform::Runtime::Current();
    auto* guard = runtime.Scenes().FindObjectOfType<UI::TapGuard>();
    for (int i = 0; guard && guard->IsRaised() && i < 60; ++i) runtime.StepFrame(frame);
}

}  // namespace TestSupport
