#pragma once

#include <string>

#include "platform/runtime/behaviour_list.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"

namespace Platform {

class GameObject;
struct Transform;

// A behaviour attached to a scene object. Callbacks arrive in this order: Awake (creation), OnEnable,
// Start (before the first frame), then FixedUpdate, Update and LateUpdate every frame, focus changes,
// OnDisable and OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Short type name for messages; defaults to the compiler's name.
    virtual std::string TypeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the component as not needing the callback, so the frame stops calling it.
    virtual void Update() { MarkSkips(FrameCallback::Update); }
    virtual void LateUpdate() { MarkSkips(FrameCallback::LateUpdate); }
    virtual void FixedUpdate() { MarkSkips(FrameCallback::FixedUpdate); }
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Takes the component out of one per-frame callback until it resumes it, for one that has
    // nothing to do for long stretches; disabling and enabling it meanwhile keeps it paused.
    void PauseFrameCallback(FrameCallback callback);
    void ResumeFrameCallback(FrameCallback callback);

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class BehaviourList;
    friend class Runtime;

    void MarkSkips(FrameCallback callback) { _skips[static_cast<int>(callback)] = true; }
    bool SkipsFrameCallback(FrameCallback callback) const { return _skips[static_cast<int>(callback)]; }

    int _listSlots[FRAME_CALLBACK_COUNT] = {-1, -1, -1};
    // Where the component waits in the runtime's list of starts to run, or -1.
    int _startSlot = -1;
    bool _skips[FRAME_CALLBACK_COUNT] = {false, false, false};
    // One byte beside the slots: every scene object of a large workshop carries a few components.
    bool _enabled : 1 = true;
    bool _awoken : 1 = false;
    bool _enabledCalled : 1 = false;
    bool _started : 1 = false;
    bool _destroyCalled : 1 = false;

    GameObject* _gameObject = nullptr;
};

}  // namespace Platform
