#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/behaviour_list.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/scene.h"

namespace Platform {

enum class FramePhase { Input, Tweens, Render };

// How hard the operating system says memory is pressed.
enum class MemoryUsage { Low, Medium, High, Critical };

// Owns the frame loop. StepFrame(dt) runs one frame: queued main-thread work and input, first-frame
// callbacks, fixed steps, per-frame callbacks, routines, late callbacks, tweens, end-of-frame routines,
// deferred destruction. The window calls it at real time; tests and the headless runner call it by hand.
class Runtime {
public:
    static Runtime& Current();
    static bool HasCurrent();
    // Tears down every scene, routine and hook and starts a fresh runtime (tests).
    static void Reset();

    void StepFrame(float dt);
    // Runs `frames` frames of `frameDt` as one step: routines and end-of-frame waits come due at every
    // frame's own time, the per-frame callbacks, hooks and tweens run once with the summed time.
    // Fast-forward runs use it, so waits stay exact while the rest costs one frame a step.
    void StepFrames(int frames, float frameDt);
    // Steps whole frames of 1/60 s until `seconds` of game time have passed.
    void StepSeconds(double seconds, float frameDt = 1.0f / 60.0f);

    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    std::int64_t FrameCount() const { return _frameCount; }
    bool InEndOfFramePhase() const { return _inEndOfFrame; }

    int TargetFrameRate = -1;
    bool ScreenSleepDisabled = false;
    float FixedDeltaTime = 0.02f;

    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);
    void NotifyLowMemory();
    // Memory-pressure notices of the operating system; the window back end raises them.
    int AddMemoryUsageListener(std::function<void(MemoryUsage)> listener);
    void RemoveMemoryUsageListener(int id);
    void NotifyMemoryUsage(MemoryUsage usage);
    // Calls every component's quit callback and every quit listener once; the loop owner then stops.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    // Platform services hook their per-frame work into a phase; the id removes it.
    int AddPhaseHook(FramePhase phase, std::function<void(float dt)> hook);
    void RemovePhaseHook(int id);
    void RunPhase(FramePhase phase, float dt);

    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return _routines; }

    void QueueStart(Component* component);
    // Takes a component that is being freed out of the starts still to run.
    void ForgetStart(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void FlushDestroyed();
    // How many components the frame calls back for this callback.
    std::size_t FrameCallbackCount(FrameCallback callback) { return ListFor(callback).Size(); }
    // Room held for components waiting to start.
    std::size_t StartQueueRoom() const { return _pendingStarts.capacity(); }

    Runtime();
    ~Runtime();

private:
    void RunStarts();
    // One frame that advances the clock by `advance` and gives the callbacks `dt`.
    void RunFrame(float advance, float dt);
    // A frame of routines only: the clock, starts, both routine phases and destruction.
    void RunRoutineFrame(float frameDt);
    friend class Lifecycle;
    void JoinFrameCallbacks(Component* component);
    void LeaveFrameCallbacks(Component* component);
    void RunFrameCallback(FrameCallback callback);
    BehaviourList& ListFor(FrameCallback callback) { return _frameLists[static_cast<int>(callback)]; }

    struct Hook {
        int Id;
        FramePhase Phase;
        std::function<void(float)> Fn;
    };

    std::unique_ptr<SceneManager> _scenes;
    RoutineScheduler _routines;
    BehaviourList _frameLists[FRAME_CALLBACK_COUNT] = {BehaviourList(FrameCallback::Update),
                                                       BehaviourList(FrameCallback::LateUpdate),
                                                       BehaviourList(FrameCallback::FixedUpdate)};
    // Plain pointers, each component knowing its place: a handle per component would cost every
    // component of a large scene a life token. A freed component clears its own entry.
    // Room the start queue keeps however few wait, so the starts of an ordinary frame allocate nothing.
    static constexpr std::size_t KEPT_START_ROOM = 1024;
    std::vector<Component*> _pendingStarts;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<Hook> _hooks;
    std::vector<std::function<void()>> _quitListeners;
    std::vector<std::pair<int, std::function<void(MemoryUsage)>>> _memoryListeners;
    int _nextHookId = 1;
    double _time = 0;
    double _fixedAccumulator = 0;
    float _deltaTime = 0;
    std::int64_t _frameCount = 0;
    bool _inFrame = false;
    bool _inEndOfFrame = false;
    bool _hasFocus = true;
    bool _quitRequested = false;
};

}  // namespace Platform
