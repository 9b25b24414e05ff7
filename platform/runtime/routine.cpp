#include "platform/runtime/routine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Platform {

namespace {

using RoutineCoro = std::coroutine_handle<Routine::promise_type>;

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
    state->Id = _nextId++;
    _routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->Done || state->Running) return;
    if (state->StopRequested) {
        Finish(state);
        return;
    }
    state->Running = true;
    state->Handle.resume();
    state->Running = false;
    if (state->Handle.done() || state->StopRequested) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->Done) return;
    state->Done = true;
    if (state->Handle) {
        state->Handle.destroy();
        state->Handle = {};
    }
    // Wake whoever waits on this routine, in start order.
    auto snapshot = _routines;
    for (auto& other : snapshot) {
        if (other->Done || other->Running || !other->Handle) continue;
        auto& p = other->Handle.promise();
        if (p.Wait == WaitKind::Routine && p.WaitingOn == state) {
            p.Wait = WaitKind::None;
            p.WaitingOn.reset();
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
    auto snapshot = _routines;
    for (auto& state : snapshot)
        if (state->HasOwner && state->Owner.Is(owner)) Stop(RoutineHandle(state));
}

void RoutineScheduler::StopAll() {
    auto snapshot = _routines;
    for (auto& state : snapshot) Stop(RoutineHandle(state));
    _routines.clear();
}

bool RoutineScheduler::ReadyToResume(const RoutineState& state, double gameTime, std::int64_t frame) const {
    const auto& p = state.Handle.promise();
    switch (p.Wait) {
        case WaitKind::NextFrame: return frame > p.SuspendedFrame;
        case WaitKind::Seconds: return frame > p.SuspendedFrame && gameTime >= p.ResumeAt - 1e-9;
        case WaitKind::Predicate: return frame > p.SuspendedFrame && (!p.Predicate || p.Predicate());
        case WaitKind::Routine: return !p.WaitingOn || p.WaitingOn->Done;
        case WaitKind::None:
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::RunFramePhase(double gameTime, std::int64_t frame) {
    auto snapshot = _routines;
    for (auto& state : snapshot) {
        if (state->Done || state->Running) continue;
        if (state->HasOwner && !(state->Owner && state->Owner->IsActiveAndEnabled())) {
            Stop(RoutineHandle(state));
            continue;
        }
        if (!state->Handle || !ReadyToResume(*state, gameTime, frame)) continue;
        state->Handle.promise().Wait = WaitKind::None;
        Resume(state);
    }
    Collect();
}

void RoutineScheduler::RunEndOfFramePhase(std::int64_t frame) {
    auto snapshot = _routines;
    for (auto& state : snapshot) {
        if (state->Done || state->Running || !state->Handle) continue;
        auto& p = state->Handle.promise();
        if (p.Wait != WaitKind::EndOfFrame || p.SuspendedFrame >= frame) continue;
        if (state->HasOwner && !(state->Owner && state->Owner->IsActiveAndEnabled())) {
            Stop(RoutineHandle(state));
            continue;
        }
        p.Wait = WaitKind::None;
        Resume(state);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return s->Done; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->Done; }));
}

}  // namespace Platform
