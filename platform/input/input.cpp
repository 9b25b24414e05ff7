/*
 * Turns queued touch events into a touch list that changes once per frame. The injection calls put
 * events into one shared InputState; Update, run by a hook in the runtime's input phase, applies
 * them, publishes the zoom and then calls the listeners. The hook owns a token that the state only
 * watches, so an expired token tells EnsureInstalled to drop old input and hook into the current
 * runtime.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <set>

#include "platform/core/static_resets.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {

enum class EventKind { Begin, Move, End, Cancel };

struct TouchEvent {
    EventKind Kind;
    int FingerId;
    Vector2 Position;
};

struct Listener {
    int Id;
    std::function<void()> Fn;
};

struct InputState {
    std::vector<Touch> Touches;
    std::deque<TouchEvent> Queue;
    Vector2 Pointer;
    float PendingZoom = 0;
    float Zoom = 0;
    std::vector<Listener> Listeners;
    int NextListenerId = 1;
    // Lives in the runtime's hook list; expires when the runtime is replaced.
    std::weak_ptr<int> HookToken;
};

InputState& State() {
    static InputState state;
    static const bool registered = [] {
        StaticResets::Register([] { Input::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

// The pointer leads into the Touches vector and is good only until a touch is added or erased.
Touch* FindTouch(int fingerId) {
    for (auto& t : State().Touches)
        if (t.FingerId == fingerId) return &t;
    return nullptr;
}

void Queue(EventKind kind, int fingerId, Vector2 position) {
    // Must come before the push: for a new runtime it clears the queue, which would take this
    // event with it.
    Input::EnsureInstalled();
    State().Queue.push_back({kind, fingerId, position});
}

// Searches newest first, so an end queued right after a move to (10, 0) gets (10, 0) rather than
// the older position still in the touch list.
Vector2 LastQueuedPosition(int fingerId) {
    const auto& q = State().Queue;
    for (auto it = q.rbegin(); it != q.rend(); ++it)
        if (it->FingerId == fingerId && it->Kind != EventKind::End && it->Kind != EventKind::Cancel)
            return it->Position;
    if (Touch* t = FindTouch(fingerId)) return t->Position;
    return State().Pointer;
}

void ApplyEvent(const TouchEvent& e, double now) {
    InputState& s = State();
    Touch* touch = FindTouch(e.FingerId);
    switch (e.Kind) {
        case EventKind::Begin:
            // A finger that is already down is moved instead of added again, which keeps one touch
            // per finger.
            if (touch) {
                touch->DeltaPosition = e.Position - touch->Position;
                touch->Position = e.Position;
                touch->Phase = TouchPhase::Moved;
            } else {
                Touch t;
                t.FingerId = e.FingerId;
                t.Phase = TouchPhase::Began;
                t.Position = e.Position;
                s.Touches.push_back(t);
                // Taken after the push, which may move the vector's elements.
                touch = &s.Touches.back();
            }
            break;
        case EventKind::Move:
            // An event for a finger that is not down is dropped, and the pointer stays where it
            // was.
            if (!touch) return;
            touch->DeltaPosition = e.Position - touch->Position;
            touch->Position = e.Position;
            touch->Phase = TouchPhase::Moved;
            break;
        case EventKind::End:
        case EventKind::Cancel:
            if (!touch) return;
            // Only the phase changes. The touch stays in the list until the next Update, so
            // listeners get one frame to see the release.
            touch->Phase = e.Kind == EventKind::End ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
    }
    touch->DeltaTime = static_cast<float>(now - touch->Time);
    // A new touch still has Time 0, so the subtraction above gave the whole game time.
    if (touch->Phase == TouchPhase::Began) touch->DeltaTime = 0;
    touch->Time = now;
    s.Pointer = touch->Position;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(State().Touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches;
    // The default Touch reads as finger 0 in phase Began, so check TouchCount() to tell it from a
    // real one.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return State().Touches; }
Vector2 Input::PointerPosition() { return State().Pointer; }
void Input::SetPointerPosition(Vector2 position) { State().Pointer = position; }
float Input::ZoomDelta() { return State().Zoom; }

void Input::BeginTouch(int fingerId, Vector2 position) { Queue(EventKind::Begin, fingerId, position); }
void Input::MoveTouch(int fingerId, Vector2 position) { Queue(EventKind::Move, fingerId, position); }
void Input::EndTouch(int fingerId) { Queue(EventKind::End, fingerId, LastQueuedPosition(fingerId)); }
void Input::CancelTouch(int fingerId) { Queue(EventKind::Cancel, fingerId, LastQueuedPosition(fingerId)); }

void Input::Tap(Vector2 position, int fingerId) {
    BeginTouch(fingerId, position);
    Queue(EventKind::End, fingerId, position);
}

void Input::AddZoom(float delta) {
    EnsureInstalled();
    State().PendingZoom += delta;
}

int Input::AddFrameListener(std::function<void()> listener) {
    InputState& s = State();
    const int id = s.NextListenerId++;
    s.Listeners.push_back({id, std::move(listener)});
    return id;
}

void Input::RemoveFrameListener(int id) {
    std::erase_if(State().Listeners, [id](const Listener& l) { return l.Id == id; });
}

void Input::EnsureInstalled() {
    InputState& s = State();
    // Expired means that no hook holds the token: either none was added yet or its runtime is
    // gone. Listeners and the pointer position carry over to the new runtime.
    if (!s.HookToken.expired()) return;
    // A new runtime: whatever was held or queued belonged to the old one.
    s.Touches.clear();
    s.Queue.clear();
    s.PendingZoom = s.Zoom = 0;
    auto token = std::make_shared<int>(0);
    s.HookToken = token;
    // The captured copy keeps the token alive exactly as long as the hook exists.
    Runtime::Current().AddPhaseHook(FramePhase::Input, [token](float dt) { Input::Update(dt); });
}

void Input::Update(float dt) {
    InputState& s = State();
    const double now = Runtime::Current().Time();
    // Goes before the events, so a finger that ended last frame can begin a fresh touch in this
    // one.
    std::erase_if(s.Touches,
                  [](const Touch& t) { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
    // Every remaining touch starts as Stationary; ApplyEvent then overwrites those that have an
    // event.
    for (auto& t : s.Touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = {};
        t.DeltaTime += dt;
    }
    // One event per finger per frame; later events of a finger wait for later frames, in order.
    std::set<int> handled;
    std::deque<TouchEvent> waiting;
    // With Begin 0, Move 0, Begin 1, End 0 queued, the first frame applies both begins, the second
    // the move and the third the end.
    for (const auto& e : s.Queue) {
        if (handled.count(e.FingerId)) {
            waiting.push_back(e);
            continue;
        }
        handled.insert(e.FingerId);
        ApplyEvent(e, now);
    }
    s.Queue = std::move(waiting);
    // Zoom added since the last Update shows for one frame; what listeners add below counts for
    // the next.
    s.Zoom = s.PendingZoom;
    s.PendingZoom = 0;
    // A copy, so listeners may add or remove listeners while it runs. One removed during the loop
    // is still called this frame.
    auto listeners = s.Listeners;
    for (const auto& l : listeners) l.Fn();
}

void Input::Reset() {
    InputState& s = State();
    // Without the saved token the next EnsureInstalled would add a second hook, and Update would
    // run twice per frame.
    const auto token = s.HookToken;
    s = InputState{};
    // The hook stays with the runtime it was added to.
    s.HookToken = token;
}

}  // namespace Platform
