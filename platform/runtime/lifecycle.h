/*
 * Gathers the steps of a component's life in static functions that hold no state of their own.
 * Progress is kept in flags on each component, so repeating Awake, Enable, Disable, Start or
 * DestroyCallbacks in the same state does nothing. Destruction has a fixed order: mark dead, run
 * the destroy callbacks, then free.
 */
#pragma once

#include <exception>
#include <string>

#include "platform/runtime/behaviour_list.h"

namespace Platform {

class Component;
class GameObject;

// The callback rules shared by objects, components, scenes and the runtime.
class Lifecycle {
public:
    static void OnAttached(Component* component);
    static void ActivateTree(GameObject* object);
    static void DeactivateTree(GameObject* object);
    static void Awake(Component* component);
    static void Enable(Component* component);
    static void Disable(Component* component);
    static void DestroyCallbacks(Component* component);
    static void DestroyTreeCallbacks(GameObject* object);
    // Only changes liveness, so handles read as none at once while the callbacks are still to
    // come.
    static void MarkTreeDead(GameObject* object);
    static void MarkDead(Component* component);

    // Frees memory of destroyed items; the caller has run their callbacks.
    static void FreeComponent(Component* component);
    static void FreeObject(GameObject* object);

    static void Start(Component* component);
    // From here to LowMemory the calls check no flags; the caller chooses which components receive
    // them.
    static void Update(Component* component);
    static void LateUpdate(Component* component);
    static void FixedUpdate(Component* component);
    static void Focus(Component* component, bool hasFocus);
    static void Quit(Component* component);
    static void LowMemory(Component* component);

    static void FrameCallbackOf(Component* component, FrameCallback callback);
    static void PauseFrameCallback(Component* component, FrameCallback callback);
    static void ResumeFrameCallback(Component* component, FrameCallback callback);
    static bool SkipsFrameCallback(const Component* component, FrameCallback callback);

    // Runs a callback; an exception is logged and the frame goes on.
    template <class Fn>
    static void Guard(const Component* component, const char* callback, Fn&& fn) {
        // A step whose callback throws still counts as done: after a failed Awake the component
        // stays marked as awoken and goes on to be enabled.
        try {
            fn();
        } catch (const std::exception& e) {
            LogFailure(component, callback, e.what());
        } catch (...) {
            LogFailure(component, callback, "unknown error");
        }
    }

private:
    static void LogFailure(const Component* component, const char* callback, const char* what);
};

}  // namespace Platform
