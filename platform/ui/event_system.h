#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/object.h"

namespace Platform {

class GameObject;
class Graphic;

struct RaycastHit {
    Graphic* Target = nullptr;
    GameObject* Object = nullptr;
};

// Routes pointer input to the interface. Graphics are hit in draw order (the last drawn is on top):
// only raycast targets that are enabled, active in the hierarchy, not under a group that stops
// blocking raycasts and not clipped away by a RectMask2D. Touches are consumed each frame in the runtime's input phase:
// a touch that begins and ends over the same clickable object clicks it, unless it turned into a drag.
class EventSystem {
public:
    // Every graphic under the point, topmost first.
    static std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);
    // The topmost graphic under the point (none when nothing is hit).
    static RaycastHit Raycast(Vector2 screenPoint);
    static bool IsPointerOverUI(Vector2 screenPoint);
    // Any current touch over the interface.
    static bool IsPointerOverUI();

    // Delivers a press and release at the point at once; returns the object that took the click
    // (none when nothing clickable was hit).
    static GameObject* ClickAt(Vector2 screenPoint);
    // The nearest object from `object` upwards that has a click handler.
    static GameObject* FindClickHandlerObject(GameObject* object);
    // Calls every click handler on the object (a component that refuses, like a non-interactable
    // button, ignores it); returns whether the object had any handler.
    static bool SendClick(GameObject* object, Vector2 screenPoint);

    // The object that last took a click (by touch, ClickAt or SendClick).
    static GameObject* LastClickedObject();
    static void SetLastClickedObject(GameObject* object);

    static GameObject* CurrentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // Hooks touch processing into the input phase (done by canvases when they are created).
    static void EnsureInstalled();
    static void Reset();

private:
    static void ProcessTouches();
};

}  // namespace Platform
