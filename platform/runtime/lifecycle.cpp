/*
 * Runs component callbacks and keeps the flags that decide which are due. Attaching and activating
 * pass through Awake and Enable, which queues the start or rejoins the frame lists; deactivating
 * and destroying pass through Disable, which takes the component out again. A flag changes before
 * its callback runs, so a callback that leads back here finds the step already taken. Callbacks
 * may destroy, disable or add things, so state is asked again between steps and the tree walks
 * that run callbacks use copies.
 */
#include "platform/runtime/lifecycle.h"

#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Platform {

void Lifecycle::LogFailure(const Component* component, const char* callback, const char* what) {
    Log::Write(LogLevel::Exception, component->TypeName() + "." + callback + ": " + what);
}

void Lifecycle::OnAttached(Component* c) {
    GameObject* object = c->_gameObject;
    Scene* scene = object->GetScene();
    if (scene && !scene->IsLoaded()) return;  // the scene load runs the callbacks once all is built
    // On an inactive object even Awake waits, until ActivateTree reaches the component.
    if (!object->ActiveInHierarchy()) return;
    Awake(c);
    // Awake may have destroyed or disabled its own component.
    if (c->IsAlive() && c->_enabled) Enable(c);
}

void Lifecycle::Awake(Component* c) {
    if (c->_awoken || !c->IsAlive()) return;
    c->_awoken = true;
    Guard(c, "Awake", [c] { c->Awake(); });
}

void Lifecycle::Enable(Component* c) {
    if (c->_enabledCalled || !c->IsAlive()) return;
    c->_enabledCalled = true;
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
    // A component not yet started waits for its start, and the slot check keeps it from being
    // queued twice. One already started goes straight back to the frame lists, since Start won't
    // run again.
    if (!c->_started && c->_startSlot < 0) {
        Runtime::Current().QueueStart(c);
    } else if (c->_started) {
        Runtime::Current().JoinFrameCallbacks(c);
    }
}

void Lifecycle::Disable(Component* c) {
    // OnDisable runs only after a matching enable. Liveness isn't asked, because a destroyed
    // component still has to be disabled.
    if (!c->_enabledCalled) return;
    c->_enabledCalled = false;
    Runtime::Current().LeaveFrameCallbacks(c);
    // A coroutine that disables its own component is only marked here; it ends when it next
    // suspends or returns.
    Runtime::Current().Routines().StopAllOwnedBy(c);
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void Lifecycle::ActivateTree(GameObject* object) {
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return;
    // Copy: a callback may add components or children.
    std::vector<Component*> components;
    for (const auto& c : object->_components) components.push_back(c.get());
    for (Component* c : components) {
        if (!c->IsAlive()) continue;
        Awake(c);
        // An earlier component's callback may have deactivated the object, so its state is asked
        // for each component.
        if (c->IsAlive() && c->_enabled && object->ActiveInHierarchy()) Enable(c);
    }
    // Parents come before children, and each child checks itself again, so inactive or destroyed
    // branches are skipped.
    for (GameObject* child : object->Children()) ActivateTree(child);
}

void Lifecycle::DeactivateTree(GameObject* object) {
    std::vector<Component*> components;
    for (const auto& c : object->_components) components.push_back(c.get());
    for (Component* c : components) Disable(c);
    for (GameObject* child : object->Children()) DeactivateTree(child);
}

void Lifecycle::DestroyCallbacks(Component* c) {
    // A component destroyed by itself and then along with its object can be reached twice; its
    // callbacks run once.
    if (c->_destroyCalled) return;
    c->_destroyCalled = true;
    Disable(c);
    // A component that never woke, such as one on an object that was never active, gets no
    // OnDestroy.
    if (c->_awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
}

void Lifecycle::DestroyTreeCallbacks(GameObject* object) {
    std::vector<Component*> components;
    for (const auto& c : object->_components) components.push_back(c.get());
    for (Component* c : components) DestroyCallbacks(c);
    for (GameObject* child : object->Children()) DestroyTreeCallbacks(child);
}

// No callbacks run here, so the live lists can be walked without a copy.
void Lifecycle::MarkTreeDead(GameObject* object) {
    object->MarkDead();
    for (const auto& c : object->_components) c->MarkDead();
    for (const auto& child : object->_children) MarkTreeDead(child.get());
}

void Lifecycle::MarkDead(Component* c) { c->MarkDead(); }

void Lifecycle::Start(Component* c) {
    // A component disabled while waiting stays unstarted, so a later Enable can queue it again.
    if (c->_started || !c->IsAlive() || !c->_enabledCalled) return;
    c->_started = true;
    // Joining comes before Start, so a Start that disables its component takes it out again.
    // Joined afterwards, the disabled component would be left in the lists.
    Runtime::Current().JoinFrameCallbacks(c);
    Guard(c, "Start", [c] { c->Start(); });
}

void Lifecycle::Update(Component* c) {
    Guard(c, "Update", [c] { c->Update(); });
}
void Lifecycle::LateUpdate(Component* c) {
    Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
}
void Lifecycle::FixedUpdate(Component* c) {
    Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
}
void Lifecycle::Focus(Component* c, bool f) {
    Guard(c, "OnApplicationFocus", [c, f] { c->OnApplicationFocus(f); });
}
void Lifecycle::Quit(Component* c) {
    Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}
void Lifecycle::LowMemory(Component* c) {
    Guard(c, "OnLowMemory", [c] { c->OnLowMemory(); });
}

void Lifecycle::FrameCallbackOf(Component* c, FrameCallback callback) {
    switch (callback) {
        case FrameCallback::Update: Update(c); break;
        case FrameCallback::LateUpdate: LateUpdate(c); break;
        case FrameCallback::FixedUpdate: FixedUpdate(c); break;
    }
}

void Lifecycle::PauseFrameCallback(Component* c, FrameCallback callback) {
    c->MarkSkips(callback);
    // The flag alone is enough when no runtime exists.
    if (Runtime::HasCurrent()) Runtime::Current().ListFor(callback).Remove(c);
}

void Lifecycle::ResumeFrameCallback(Component* c, FrameCallback callback) {
    c->_skips[static_cast<int>(callback)] = false;
    // A component not yet started or not enabled joins as it starts or is enabled.
    if (c->_started && c->_enabledCalled && c->IsAlive()) Runtime::Current().ListFor(callback).Add(c);
}

bool Lifecycle::SkipsFrameCallback(const Component* c, FrameCallback callback) {
    return c->SkipsFrameCallback(callback);
}

}  // namespace Platform

namespace Platform {

void Lifecycle::FreeComponent(Component* c) {
    GameObject* object = c->_gameObject;
    // The component must leave the frame lists before the erase below deletes it.
    if (Runtime::HasCurrent()) Runtime::Current().LeaveFrameCallbacks(c);
    std::erase_if(object->_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Lifecycle::FreeObject(GameObject* object) {
    // Detaching yields the owning pointer, and resetting it deletes the object with its children
    // and components. If nothing was detached, the reset does nothing.
    auto owned = object->DetachFromParent();
    owned.reset();
}

}  // namespace Platform
