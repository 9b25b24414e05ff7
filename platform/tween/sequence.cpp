/*
 * Places tweens and callbacks on a timeline and plays them by position. Adding an item stretches
 * the duration to cover it; the base class then turns elapsed time into calls of Render, which
 * fires the callbacks crossed and moves each nested tween to its own local time. Nested tweens are
 * flagged so that the manager no longer advances them itself.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/tween/tween_manager.h"

namespace Platform {

SequencePtr Sequence::Create() {
    SequencePtr sequence(new Sequence());
    TweenManager::Add(sequence);
    return sequence;
}

// Delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. An endless tween
// counts as one loop, and a callback has no length.
float Sequence::Item::Length() const {
    if (!Nested) return 0;
    const float loops = Nested->Loops() < 0 ? 1.0f : static_cast<float>(Nested->Loops());
    return Nested->Delay() + Nested->Duration() * loops;
}

void Sequence::Add(float start, const TweenPtr& tween) {
    // Null, the sequence itself and a tween already nested are ignored without notice.
    if (!tween || tween.get() == this || tween->IsNested()) return;
    tween->_nested = true;
    Item item;
    item.Start = std::max(0.0f, start);
    item.Nested = tween;
    _items.push_back(item);
    // Only tweens move this mark, so a Join after an interval or callback still lines up with the
    // last tween added.
    _lastStart = item.Start;
    // The length is measured now, so set a tween's delay and loops before adding it.
    _duration = std::max(_duration, item.Start + item.Length());
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    Add(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Add(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    Add(atPosition, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
    if (interval > 0) _duration += interval;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    Item item;
    item.Start = std::max(0.0f, atPosition);
    item.Callback = std::move(callback);
    _items.push_back(std::move(item));
    _duration = std::max(_duration, _items.back().Start);
    return *this;
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    return std::all_of(_items.begin(), _items.end(),
                       [](const Item& i) { return !i.Nested || i.Nested->TargetsAlive(); });
}

void Sequence::OnStart() {}

void Sequence::Render(float from, float to, bool fresh) {
    const bool forward = to >= from;
    const std::size_t n = _items.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Checked before every step: a callback may have destroyed a later tween's target.
        if (!IsActive()) return;
        if (!TargetsAlive()) {
            KillSilently();
            return;
        }
        const Item& item = _items[forward ? k : n - 1 - k];
        const float start = item.Start;
        if (item.Callback) {
            // The span leaves out its starting end and includes its far end, so adjoining steps
            // fire a callback once: going from 1 to 2 fires one at 2 but not one at 1, unless the
            // loop is fresh.
            const bool passed =
                forward ? ((fresh ? start >= from : start > from) && start <= to) : (start >= to && start < from);
            if (passed) {
                // Copied because the callback may add items, and a reallocated vector would
                // destroy the function while it runs.
                auto callback = item.Callback;
                callback();
            }
            continue;
        }
        const TweenPtr& nested = item.Nested;
        if (!nested->IsActive()) continue;
        const float end = start + item.Length();
        if (forward) {
            if (to < start) continue;
            if (!fresh && from > end) continue;
        } else {
            if (from < start) continue;
            if (to > end) continue;
        }
        // GotoElapsed counts from after the delay. With start 1, delay 0.5 and the head at 2 the
        // nested time is 0.5; during the delay it is held at 0.
        nested->GotoElapsed(std::clamp(to - start - nested->Delay(), 0.0f, item.Length() - nested->Delay()));
    }
}

void Sequence::Rewind() {
    // Goes backwards so that, where several tweens drive one value, the start value of the
    // earliest added is written last and stands.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->Nested) it->Nested->RewindToStart();
}

void Sequence::ResetCompletion() {
    Tween::ResetCompletion();
    ResetNestedForLoop();
}

void Sequence::ResetNestedForLoop() {
    for (auto& item : _items)
        if (item.Nested) item.Nested->ResetCompletion();
}

}  // namespace Platform
