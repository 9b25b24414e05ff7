/*
 * Turns elapsed time into loop positions and callbacks for any kind of tween. Advance uses up the
 * delay and passes the rest to GotoElapsed, which starts the tween if needed, walks through the
 * loops crossed and shows each position through ShowTimeline and the subclass's Render. Completion
 * runs through FireComplete, after which Advance or Complete applies auto-kill. User callbacks may
 * kill the tween at almost any step, hence the repeated checks of _killed.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tween_manager.h"

namespace Platform {

namespace {
// Loops skipped in one step beyond this many are passed over without their loop callbacks.
constexpr int MAX_LOOPS_PER_STEP = 100;
}  // namespace

Tween::Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes one loop and any negative count becomes -1.
    _loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    // Before the first play this restarts the wait in full; later the new delay counts only from
    // the next Restart.
    if (!_started && _elapsed == 0) _delayLeft = _delay;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) { return SetLink(target); }

Tween& Tween::SetLink(const Object* object) {
    if (object) {
        _targets.push_back(object);
        // The shared life token can still be read after the object is gone, while the raw pointer
        // is only compared in HasTarget.
        _lives.push_back(object->Life());
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    _onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

bool Tween::TargetsAlive() const {
    return std::all_of(_lives.begin(), _lives.end(), [](const auto& life) { return life->Alive; });
}

bool Tween::HasTarget(const Object* object) const {
    return std::find(_targets.begin(), _targets.end(), object) != _targets.end();
}

float Tween::FullDuration() const { return _loops < 0 ? -1 : Duration() * static_cast<float>(_loops); }

void Tween::ResetCompletion() { _complete = false; }

void Tween::RewindToStart() {
    _elapsed = 0;
    _loopIndex = 0;
    _shownPosition = 0;
    _shownAny = false;
    ResetCompletion();
    // A tween that never started has captured no start values to show. The remaining delay is left
    // alone here; Restart reloads it.
    if (_started) Rewind();
}

void Tween::Restart() {
    if (_killed) return;
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    RewindToStart();
    _delayLeft = _delay;
    _playing = true;
}

void Tween::Complete() {
    if (_killed || _complete) return;
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    _delayLeft = 0;
    if (_loops < 0) {
        // Endless: finish the loop being played.
        ShowTimeline(_loopType == LoopType::Yoyo && _loopIndex % 2 == 1 ? 0 : Duration(), !_shownAny);
        FireComplete();
    } else {
        GotoElapsed(FullDuration());
    }
    if (_complete && _autoKill && !_killed) Kill();
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) {
        const bool autoKill = _autoKill;
        // Held off so that Complete leaves the kill to the code below. The check after it covers a
        // callback that killed the tween, so OnKill runs only once.
        _autoKill = false;
        Complete();
        _autoKill = autoKill;
        if (_killed) return;
    }
    // Set before the callback, so a Kill from inside OnKill returns at once.
    _killed = true;
    if (_onKill) _onKill();
}

void Tween::KillSilently() { _killed = true; }

void Tween::Start() {
    _started = true;
    OnStart();
}

void Tween::FireComplete() {
    if (_complete) return;
    // Set before the callback: an OnComplete that calls Restart clears it again, and the auto-kill
    // check that follows then spares the tween.
    _complete = true;
    if (_onComplete) _onComplete();
}

void Tween::ShowTimeline(float position, bool fresh) {
    const float from = _shownPosition;
    _shownPosition = position;
    _shownAny = true;
    Render(from, position, fresh);
}

void Tween::Advance(float dt) {
    if (_killed || !_playing || _complete) return;
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    if (_delayLeft > 0) {
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        // Time beyond the delay is not lost: with 0.1 left and a step of 0.25, the tween plays
        // 0.15.
        dt = -_delayLeft;
        _delayLeft = 0;
    }
    GotoElapsed(_elapsed + dt);
    if (_complete && _autoKill && !_killed) Kill();
}

void Tween::GotoElapsed(float elapsed) {
    if (_killed) return;
    if (!_started) Start();
    if (_killed) return;
    const float d = Duration();
    // With no length there is nothing to divide by, so the tween completes on its first showing,
    // even if set to loop forever.
    if (d <= 0) {
        ShowTimeline(0, !_shownAny);
        _elapsed = 0;
        if (!_killed && !_complete) {
            _loopIndex = std::max(_loops, 1);
            FireComplete();
        }
        return;
    }
    elapsed = std::max(0.0f, elapsed);
    const bool endless = _loops < 0;
    const float full = endless ? 0 : d * static_cast<float>(_loops);
    const bool finished = !endless && elapsed >= full;
    if (finished) elapsed = full;
    // The end belongs to the last loop. With d = 2 and 3 loops, 5 is loop 2 at 1, and 6 is loop 2
    // at 2 instead of loop 3 at 0.
    const int targetLoop = finished ? _loops - 1 : static_cast<int>(std::floor(elapsed / d));
    const float local = finished ? d : elapsed - static_cast<float>(targetLoop) * d;
    auto timelineOf = [&](int loop, float at) { return (_loopType == LoopType::Yoyo && loop % 2 == 1) ? d - at : at; };

    if (elapsed < _elapsed) {
        // Played backwards by an enclosing yoyo sequence: show the position, no callbacks.
        _loopIndex = targetLoop;
        ShowTimeline(timelineOf(targetLoop, local), false);
        _elapsed = elapsed;
        return;
    }
    // A jump from loop 0 to 500 resumes at 499, so one loop end is still played before the target
    // loop.
    if (targetLoop - _loopIndex > MAX_LOOPS_PER_STEP) _loopIndex = targetLoop - 1;
    while (_loopIndex < targetLoop) {
        ShowTimeline(timelineOf(_loopIndex, d), !_shownAny);
        if (_killed) return;
        ++_loopIndex;
        if (_onStepComplete) _onStepComplete();
        if (_killed) return;
        ResetNestedForLoop();
        if (_loopType == LoopType::Restart) {
            // A restarting loop goes back to the start values and counts as fresh, so marks at 0
            // fire again. A yoyo loop keeps its position, since the next one begins where this one
            // ended.
            Rewind();
            _shownPosition = 0;
            _shownAny = false;
        }
    }
    ShowTimeline(timelineOf(_loopIndex, local), !_shownAny);
    // Stored before the completion callbacks, so a Restart made in OnComplete is not overwritten.
    _elapsed = elapsed;
    if (_killed) return;
    if (finished && !_killed && !_complete) {
        _loopIndex = _loops;
        if (_onStepComplete) _onStepComplete();
        if (!_killed) FireComplete();
    }
}

}  // namespace Platform
