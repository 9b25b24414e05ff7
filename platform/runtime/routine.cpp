/*
 * Runs coroutines across frames. Awaiting records in the promise what the routine waits for, and
 * once the coroutine has suspended, Resume hands it to Enqueue, which files it under that kind of
 * wait. The two phase functions take those entries out, drop outdated ones, put back what isn't
 * ready and resume the rest in start order. Finish ends a routine, destroys its coroutine and
 * directly wakes the routines waiting on it.
 */
#include "platform/runtime/routine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {

using RoutineCoro = std::coroutine_handle<Routine::promise_type>;

// Clears what the previous wait left behind, so callers must set their own predicate, target or
// time after this call.
void Suspend(RoutineCoro h, WaitKind kind) {
    auto& p = h.promise();
    p.Wait = kind;
    p.SuspendedFrame = Runtime::Current().FrameCount();
    p.Predicate = nullptr;
    p.WaitingOn.reset();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception being handled just to learn its type. It is caught again here, so
        // it never reaches the scheduler and the coroutine goes on to its final suspend point.
        throw;
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, std::string("Routine ended by an error: ") + e.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, "Routine ended by an unknown error");
    }
}

void WaitForSeconds::await_suspend(RoutineCoro h) const {
    Suspend(h, WaitKind::Seconds);
    h.promise().ResumeAt = Runtime::Current().Time() + Seconds;
}

void NextFrame::await_suspend(RoutineCoro h) const { Suspend(h, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(RoutineCoro h) const {
    Suspend(h, WaitKind::EndOfFrame);
    // Awaited inside the end-of-frame phase: the next frame's end.
    if (!Runtime::Current().InEndOfFramePhase()) h.promise().SuspendedFrame -= 1;
}

void WaitUntil::await_suspend(RoutineCoro h) {
    Suspend(h, WaitKind::Predicate);
    h.promise().Predicate = std::move(Predicate);
}

void WaitForRoutine::await_suspend(RoutineCoro h) const {
    Suspend(h, WaitKind::Routine);
    // Null if the routine's state is already gone, which ReadyToResume treats as finished.
    h.promise().WaitingOn = Handle.Lock();
}

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    return s && !s->Done;
}

void RoutineHandle::Stop() const { RoutineScheduler::Current().Stop(*this); }

RoutineScheduler& RoutineScheduler::Current() { return Runtime::Current().Routines(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.IsValid()) return {};
    // A null owner is allowed and means the routine isn't tied to any component's life.
    if (owner && !owner->IsActiveAndEnabled()) {
        const std::string name = owner->GetGameObject() ? owner->GetGameObject()->Name : "";
        Log::Write(LogLevel::Error,
                   "Coroutine couldn't be started because the game object '" + name + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->Handle = routine.Release();
    state->Handle.promise().State = state;
    state->Owner = Ref<Component>(owner);
    state->HasOwner = owner != nullptr;
    // Ids rise with every start, so sorting by Id gives start order.
    state->Id = _nextId++;
    // This entry keeps the state alive while the routine lives; handles and the owner's list hold
    // weak pointers.
    _live.emplace(state->Id, state);
    if (owner) {
        auto& owned = _byOwner[owner];
        // Ended routines leave only when the list is full, and a list still over half full then
        // grows: one owner starting thousands of routines (a station's each) stays linear.
        if (owned.size() == owned.capacity()) {
            std::erase_if(owned, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
            // With capacity 8 and 5 entries left, 10 > 8 and the list grows to 16; with 4 left it
            // stays at 8.
            if (owned.size() * 2 > owned.capacity()) owned.reserve(std::max<std::size_t>(8, owned.capacity() * 2));
        }
        owned.push_back(state);
    }
    // Runs the routine up to its first wait before returning, so a short one may already be
    // finished when the caller gets the handle.
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->Done || state->Running) return;
    if (state->StopRequested) {
        Finish(state);
        return;
    }
    // A new ticket outdates queue entries from earlier waits, which IsCurrent then rejects.
    ++state->WaitTicket;
    state->Running = true;
    state->Handle.resume();
    state->Running = false;
    // A routine stopped from within its own code can't be destroyed while it runs, so the request
    // is carried out here.
    if (state->Handle.done() || state->StopRequested) {
        Finish(state);
        return;
    }
    Enqueue(state);
}

void RoutineScheduler::Enqueue(const StatePtr& state) {
    auto& p = state->Handle.promise();
    const QueuedWait wait{state, state->WaitTicket};
    switch (p.Wait) {
        case WaitKind::Seconds: _timed.Add(p.ResumeAt, wait); break;
        case WaitKind::NextFrame:
        case WaitKind::Predicate: _everyFrame.push_back(wait); break;
        case WaitKind::EndOfFrame: _endOfFrame.push_back(wait); break;
        case WaitKind::Routine:
            // A live target wakes its waiters itself from Finish. With a finished or missing
            // target the wait goes to the every-frame list and is ready at the next pass.
            if (p.WaitingOn && !p.WaitingOn->Done) p.WaitingOn->Waiters.push_back(state);
            else _everyFrame.push_back(wait);
            break;
        case WaitKind::None: break;  // nothing to wait for: it never resumes
    }
}

// Puts the entry back with its old ticket, so it still counts as current.
void RoutineScheduler::Requeue(const QueuedWait& wait) {
    const auto& p = wait.State->Handle.promise();
    if (p.Wait == WaitKind::Seconds) _timed.Add(p.ResumeAt, wait);
    else if (p.Wait == WaitKind::EndOfFrame) _endOfFrame.push_back(wait);
    else _everyFrame.push_back(wait);
}

bool RoutineScheduler::IsCurrent(const QueuedWait& wait) {
    const RoutineState& s = *wait.State;
    return !s.Done && !s.Running && s.Handle && s.WaitTicket == wait.Ticket;
}

bool RoutineScheduler::StopIfOwnerGone(const StatePtr& state) {
    // A destroyed owner reads as none, just like no owner, so HasOwner tells the two apart.
    if (!state->HasOwner || (state->Owner && state->Owner->IsActiveAndEnabled())) return false;
    Stop(RoutineHandle(state));
    return true;
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->Done) return;
    // Set before the coroutine is destroyed, as destructors of its locals may try to stop it
    // again.
    state->Done = true;
    if (state->Handle) {
        state->Handle.destroy();
        state->Handle = {};
    }
    _live.erase(state->Id);
    // Wake whoever waits on this routine, in start order.
    std::vector<StatePtr> waiters;
    for (auto& weak : state->Waiters)
        if (auto w = weak.lock()) waiters.push_back(std::move(w));
    state->Waiters.clear();
    std::sort(waiters.begin(), waiters.end(), [](const StatePtr& a, const StatePtr& b) { return a->Id < b->Id; });
    for (auto& other : waiters) {
        if (other->Done || other->Running || !other->Handle) continue;
        auto& p = other->Handle.promise();
        // The waiter may have moved on to another wait since it was listed.
        if (p.Wait == WaitKind::Routine && p.WaitingOn == state) {
            p.Wait = WaitKind::None;
            p.WaitingOn.reset();
            // Wakes the waiter within this call, not next frame. If that ends it too, its own
            // waiters follow in turn.
            Resume(other);
        }
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto state = handle.Lock();
    if (!state || state->Done) return;
    state->StopRequested = true;
    if (!state->Running) Finish(state);
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    auto found = _byOwner.find(owner);
    if (found == _byOwner.end()) return;
    // Taken out of the map first, since stopping can wake other routines that start new ones for
    // this owner.
    auto owned = std::move(found->second);
    _byOwner.erase(found);
    for (auto& weak : owned)
        if (auto state = weak.lock()) Stop(RoutineHandle(state));
}

void RoutineScheduler::StopAll() {
    // Finish erases from _live, so the loop that stops them needs its own list.
    std::vector<StatePtr> all;
    for (auto& [id, state] : _live) all.push_back(state);
    for (auto& state : all) Stop(RoutineHandle(state));
    _live.clear();
    _everyFrame.clear();
    _endOfFrame.clear();
    _timed.Clear();
    _byOwner.clear();
}

bool RoutineScheduler::ReadyToResume(const RoutineState& state, double gameTime, std::int64_t frame) const {
    const auto& p = state.Handle.promise();
    switch (p.Wait) {
        case WaitKind::NextFrame: return frame > p.SuspendedFrame;
        // The small tolerance absorbs rounding: a ResumeAt of 2.0000000001 is ready at game time
        // 2. A wait of zero seconds still lasts until the next frame.
        case WaitKind::Seconds: return frame > p.SuspendedFrame && gameTime >= p.ResumeAt - 1e-9;
        // The predicate isn't asked in the frame it was awaited, and an empty one counts as true.
        case WaitKind::Predicate: return frame > p.SuspendedFrame && (!p.Predicate || p.Predicate());
        case WaitKind::Routine: return !p.WaitingOn || p.WaitingOn->Done;
        case WaitKind::None:
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::RunDue(std::vector<QueuedWait>& due, double gameTime, std::int64_t frame) {
    std::sort(due.begin(), due.end(),
              [](const QueuedWait& a, const QueuedWait& b) { return a.State->Id < b.State->Id; });
    for (auto& wait : due) {
        // Asked for each entry in turn, because a routine resumed earlier in this loop may have
        // stopped a later one or disabled its owner.
        if (!IsCurrent(wait) || StopIfOwnerGone(wait.State)) continue;
        if (!ReadyToResume(*wait.State, gameTime, frame)) {
            Requeue(wait);
            continue;
        }
        // Cleared so that a suspension which records no wait isn't filed under the old one.
        wait.State->Handle.promise().Wait = WaitKind::None;
        Resume(wait.State);
    }
}

void RoutineScheduler::RunFramePhase(double gameTime, std::int64_t frame) {
    // Only routines that can be due this frame: every-frame waits and timers whose time has come.
    // The lists swap with a spare one, so a frame allocates nothing once they have grown.
    std::vector<QueuedWait> due = std::move(_spareDue);
    due.clear();
    // Waits added while routines run go into the emptied member list, so none is visited twice in
    // one pass.
    due.swap(_everyFrame);
    _timed.TakeDue(gameTime, due);
    RunDue(due, gameTime, frame);
    due.clear();
    _spareDue = std::move(due);
}

void RoutineScheduler::RunEndOfFramePhase(std::int64_t frame) {
    // The list is taken whole, so waits added during this phase are kept for a later one.
    std::vector<QueuedWait> due = std::move(_endOfFrame);
    _endOfFrame.clear();
    std::sort(due.begin(), due.end(),
              [](const QueuedWait& a, const QueuedWait& b) { return a.State->Id < b.State->Id; });
    for (auto& wait : due) {
        if (!IsCurrent(wait)) continue;
        auto& p = wait.State->Handle.promise();
        // Put back if it was awaited in this frame's own end phase.
        if (p.Wait != WaitKind::EndOfFrame || p.SuspendedFrame >= frame) {
            Requeue(wait);
            continue;
        }
        if (StopIfOwnerGone(wait.State)) continue;
        p.Wait = WaitKind::None;
        Resume(wait.State);
    }
}

// Includes suspended routines, since a routine leaves _live only when it finishes or all are
// stopped.
std::size_t RoutineScheduler::RunningCount() const { return _live.size(); }

}  // namespace Platform
