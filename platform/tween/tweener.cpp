/*
 * Runs a tween through two callbacks, one that reads the start value when play begins and one that
 * receives eased progress.
 */
#include "platform/tween/tweener.h"

#include <algorithm>

#include "platform/tween/tween_manager.h"

namespace Platform {

std::shared_ptr<Tweener> Tweener::Create(float duration, std::function<void()> capture,
                                         std::function<void(float)> apply) {
    std::shared_ptr<Tweener> tween(new Tweener(duration, std::move(capture), std::move(apply)));
    TweenManager::Add(tween);
    return tween;
}

Tweener::Tweener(float duration, std::function<void()> capture, std::function<void(float)> apply)
    : _duration(std::max(0.0f, duration)), _capture(std::move(capture)), _apply(std::move(apply)) {}

void Tweener::OnStart() {
    if (_capture) _capture();
}

void Tweener::Render(float, float to, bool) {
    if (!_apply) return;
    // The constructor clamps negative durations to 0, and a zero duration counts as finished
    // instead of dividing by zero. Otherwise 0.5 of 2 gives 0.25.
    _apply(EaseValue(GetEase(), _duration > 0 ? to / _duration : 1));
}

void Tweener::Rewind() {
    if (_apply) _apply(EaseValue(GetEase(), 0));
}

}  // namespace Platform
