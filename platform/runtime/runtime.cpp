/*
 * Runs the frame loop and owns what it steps: scenes, routines, hooks, pending starts and the
 * destroy queues. RunFrame drains queued main-thread work, then runs hooks, starts, component
 * callbacks and routines, and ends in FlushDestroyed, which frees what was queued for destruction.
 * RunRoutineFrame is the short form that StepFrames uses for all but its last frame. Start slots
 * stored in the components tie QueueStart, ForgetStart and RunStarts together, so the three must
 * agree on them.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/runtime/lifecycle.h"
#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/suspended_tasks.h"

namespace Platform {

namespace {

std::unique_ptr<Runtime>& Holder() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}

// Starts at the parent, so an object that is itself in the set doesn't count; FlushDestroyed tests
// a component's owner separately for that reason.
bool HasAncestorIn(const GameObject* object, const std::unordered_set<const GameObject*>& set) {
    for (const GameObject* p = object->Parent(); p; p = p->Parent())
        if (set.count(p)) return true;
    return false;
}

}  // namespace

Runtime::Runtime() : _scenes(std::make_unique<SceneManager>()) {}

// The scenes go first: their components clear their places in the runtime's queues as they die.
Runtime::~Runtime() { _scenes.reset(); }

// Builds the runtime on first use, and again on the first call after Reset has emptied the holder.
// HasCurrent asks without building one.
Runtime& Runtime::Current() {
    if (!Holder()) Holder() = std::make_unique<Runtime>();
    return *Holder();
}

bool Runtime::HasCurrent() { return Holder() != nullptr; }

void Runtime::Reset() {
    if (Holder()) {
        Runtime& rt = *Holder();
        // This only destroys the roots of each scene; the flush after it runs the destroy
        // callbacks and frees the objects while the runtime is still held.
        rt.Scenes().DestroyAllImmediately();
        rt.FlushDestroyed();
        rt.Routines().StopAll();
        rt._hooks.clear();
    }
    // Suspended tasks and the main-thread queue live outside the runtime, so they are cleared even
    // when none was held.
    SuspendedTasks::DestroyAll();
    Holder().reset();
    MainThreadQueue::Reset();
}

int Runtime::AddPhaseHook(FramePhase phase, std::function<void(float)> hook) {
    // Memory listeners draw from the same counter, so an id names either a hook or a listener, not
    // both.
    const int id = _nextHookId++;
    _hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::RemovePhaseHook(int id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.Id == id; });
}

void Runtime::RunPhase(FramePhase phase, float dt) {
    // Works on a copy because a hook may add or remove hooks while it runs. An added hook waits
    // for the next run of its phase, and the lookup by id skips one that an earlier hook removed.
    auto hooks = _hooks;
    for (const auto& hook : hooks) {
        if (hook.Phase != phase) continue;
        const bool stillThere =
            std::any_of(_hooks.begin(), _hooks.end(), [&hook](const Hook& h) { return h.Id == hook.Id; });
        if (stillThere) hook.Fn(dt);
    }
}

// A component joins every list at first; RunFrameCallback later drops it from those it has no use
// for.
void Runtime::JoinFrameCallbacks(Component* component) {
    for (auto& list : _frameLists) list.Add(component);
}

void Runtime::LeaveFrameCallbacks(Component* component) {
    for (auto& list : _frameLists) list.Remove(component);
}

void Runtime::RunFrameCallback(FrameCallback callback) {
    BehaviourList& list = ListFor(callback);
    list.ForEach([&list, callback](Component* c) {
        if (!c->IsActiveAndEnabled()) return;
        Lifecycle::FrameCallbackOf(c, callback);
        // Asked only after the call. The component leaves this one list and keeps its place in the
        // others.
        if (Lifecycle::SkipsFrameCallback(c, callback)) list.Remove(c);
    });
}

void Runtime::QueueStart(Component* component) {
    // The slot is the index the component is about to take, which lets ForgetStart find it without
    // a search.
    component->_startSlot = static_cast<int>(_pendingStarts.size());
    _pendingStarts.push_back(component);
}

void Runtime::ForgetStart(Component* component) {
    const auto slot = static_cast<std::size_t>(component->_startSlot);
    // A slot of -1 turns into a huge unsigned value and fails the range check. The entry is
    // nulled, not erased, so the slots behind it stay right and a running RunStarts loop keeps its
    // count.
    if (slot < _pendingStarts.size() && _pendingStarts[slot] == component) _pendingStarts[slot] = nullptr;
    component->_startSlot = -1;
}

void Runtime::RunStarts() {
    // Components queued by these starts wait for the next frame's.
    const std::size_t due = _pendingStarts.size();
    for (std::size_t i = 0; i < due; ++i) {
        // Read by index, since a start may queue more components and make the vector reallocate.
        // Entry and slot are cleared before the call, so a ForgetStart made during it finds
        // nothing to clear.
        Component* c = std::exchange(_pendingStarts[i], nullptr);
        if (!c) continue;
        c->_startSlot = -1;
        if (c->IsAlive()) Lifecycle::Start(c);
    }
    _pendingStarts.erase(_pendingStarts.begin(), _pendingStarts.begin() + static_cast<std::ptrdiff_t>(due));
    // A loaded workshop queues every one of its components at once; that room is not kept for good.
    if (_pendingStarts.capacity() > KEPT_START_ROOM && _pendingStarts.size() * 4 < _pendingStarts.capacity())
        _pendingStarts.shrink_to_fit();
    // Entries left over have moved to the front, so their slots are renumbered. With three due and
    // one queued meanwhile, that one goes from slot 3 to slot 0.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i)
        if (Component* c = _pendingStarts[i]) c->_startSlot = static_cast<int>(i);
}

void Runtime::StepFrame(float dt) { RunFrame(dt, dt); }

void Runtime::StepFrames(int frames, float frameDt) {
    // With 4 frames of 0.01 s, three routine frames run first, then one full frame moves the clock
    // by 0.01 but hands the callbacks 0.04. The clock gains 0.04 in all.
    for (int i = 1; i < frames && !_quitRequested; ++i) RunRoutineFrame(frameDt);
    RunFrame(frameDt, frameDt * static_cast<float>(std::max(frames, 1)));
}

void Runtime::RunRoutineFrame(float frameDt) {
    _inFrame = true;
    _deltaTime = frameDt;
    _time += frameDt;
    ++_frameCount;
    MainThreadQueue::Drain();
    RunStarts();
    _routines.RunFramePhase(_time, _frameCount);
    _inEndOfFrame = true;
    _routines.RunEndOfFramePhase(_frameCount);
    _inEndOfFrame = false;
    FlushDestroyed();
    _inFrame = false;
}

void Runtime::RunFrame(float advance, float dt) {
    _inFrame = true;
    _deltaTime = dt;
    _time += advance;
    ++_frameCount;

    MainThreadQueue::Drain();
    RunPhase(FramePhase::Input, dt);
    RunStarts();

    // The remainder carries over to later frames: from zero, a dt of 0.05 with a step of 0.02
    // gives two fixed updates and keeps about 0.01. A step of zero or less would never use up the
    // time, so it turns fixed updates off.
    _fixedAccumulator += dt;
    while (FixedDeltaTime > 0 && _fixedAccumulator >= FixedDeltaTime) {
        _fixedAccumulator -= FixedDeltaTime;
        RunFrameCallback(FrameCallback::FixedUpdate);
    }
    RunFrameCallback(FrameCallback::Update);
    _routines.RunFramePhase(_time, _frameCount);
    RunFrameCallback(FrameCallback::LateUpdate);
    RunPhase(FramePhase::Tweens, dt);

    _inEndOfFrame = true;
    _routines.RunEndOfFramePhase(_frameCount);
    _inEndOfFrame = false;

    RunPhase(FramePhase::Render, dt);
    FlushDestroyed();
    _inFrame = false;
}

void Runtime::StepSeconds(double seconds, float frameDt) {
    // The small margin keeps rounding in the summed clock from costing an extra frame when the
    // time lands a hair short of the end.
    const double end = _time + seconds - 1e-9;
    while (_time < end && !_quitRequested) StepFrame(frameDt);
}

void Runtime::SetFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) return;
    // Set before the callbacks, so HasFocus already gives the new value inside them.
    _hasFocus = hasFocus;
    for (GameObject* object : _scenes->AllObjects())
        for (const auto& c : object->AllComponents())
            if (c->IsActiveAndEnabled()) Lifecycle::Focus(c.get(), hasFocus);
}

void Runtime::NotifyLowMemory() {
    for (GameObject* object : _scenes->AllObjects())
        for (const auto& c : object->AllComponents())
            if (c->IsActiveAndEnabled()) Lifecycle::LowMemory(c.get());
}

int Runtime::AddMemoryUsageListener(std::function<void(MemoryUsage)> listener) {
    const int id = _nextHookId++;
    _memoryListeners.emplace_back(id, std::move(listener));
    return id;
}

void Runtime::RemoveMemoryUsageListener(int id) {
    std::erase_if(_memoryListeners, [id](const auto& entry) { return entry.first == id; });
}

void Runtime::NotifyMemoryUsage(MemoryUsage usage) {
    const auto listeners = _memoryListeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillListening = std::any_of(_memoryListeners.begin(), _memoryListeners.end(),
                                                [id = id](const auto& entry) { return entry.first == id; });
        if (stillListening) listener(usage);
    }
}

void Runtime::Quit() {
    if (_quitRequested) return;
    // Set first, so a Quit call from a callback or listener returns at once. StepFrames and
    // StepSeconds check this flag between frames.
    _quitRequested = true;
    for (GameObject* object : _scenes->AllObjects())
        for (const auto& c : object->AllComponents())
            if (c->IsActiveAndEnabled()) Lifecycle::Quit(c.get());
    auto listeners = _quitListeners;
    for (auto& l : listeners) l();
}

void Runtime::QueueDestroy(GameObject* object) { _destroyObjects.push_back(object); }

void Runtime::QueueDestroy(Component* component) { _destroyComponents.push_back(component); }

void Runtime::FlushDestroyed() {
    // Loops because destroy callbacks may queue more objects or components; those form the next
    // batch of the same flush.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto objects = std::move(_destroyObjects);
        auto components = std::move(_destroyComponents);
        _destroyObjects.clear();
        _destroyComponents.clear();

        // Keeps only the tops of the queued trees. If a parent, its child and a component on that
        // child are all queued, just the parent is handled, as the other two go with its tree.
        std::unordered_set<const GameObject*> objectSet(objects.begin(), objects.end());
        std::vector<GameObject*> topObjects;
        for (GameObject* o : objects)
            if (!HasAncestorIn(o, objectSet)) topObjects.push_back(o);
        std::vector<Component*> looseComponents;
        for (Component* c : components) {
            GameObject* owner = c->GetGameObject();
            if (!objectSet.count(owner) && !HasAncestorIn(owner, objectSet)) looseComponents.push_back(c);
        }

        // Every destroy callback of the batch runs before anything in it is freed, so a callback
        // can still reach the other objects that are going.
        for (Component* c : looseComponents) Lifecycle::DestroyCallbacks(c);
        for (GameObject* o : topObjects) Lifecycle::DestroyTreeCallbacks(o);
        for (Component* c : looseComponents) {
            _routines.StopAllOwnedBy(c);
            Lifecycle::FreeComponent(c);
        }
        for (GameObject* o : topObjects) Lifecycle::FreeObject(o);
    }
    // Comes last because a scene is dropped only once its root list is empty, which the frees
    // above bring about.
    _scenes->RemoveUnloadedScenes();
}

}  // namespace Platform
