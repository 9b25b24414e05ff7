/*
 * Turns touches into press, drag, release and click calls on interface objects. A frame listener
 * on Input passes touches to PressAt, MoveTo and ReleaseAt, which share one Press record per
 * pointer id: the press chooses the targets by raycast, later phases reuse them, and the release
 * erases the record. Raycasts go through the drawn graphics from the top down. All state sits in
 * one static object, which Reset returns to its defaults.
 */
#include "platform/ui/event_system.h"

#include <map>
#include <memory>

#include "platform/core/static_resets.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

// What one pointer pressed. The targets are held as Ref and tested for null at each use, because
// objects can go away between a press and its release.
struct Press {
    Ref<GameObject> ClickTarget;
    Ref<GameObject> DownTarget;
    Ref<GameObject> DragTarget;
    Vector2 PressPosition;
    bool Dragging = false;
};

struct EventState {
    int ListenerId = 0;
    bool Installed = false;
    float DragThreshold = 10;
    Ref<GameObject> Selected;
    Ref<GameObject> LastClicked;
    std::map<int, Press> Presses;
};

EventState& State() {
    static EventState state;
    // A static initialiser runs once, so the reset is registered a single time however often State
    // is called.
    static const bool registered = [] {
        StaticResets::Register([] { EventSystem::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

void CollectGraphics(GameObject* object, std::vector<Graphic*>& out) {
    // Returning here drops the whole subtree, so children of an inactive object are not visited.
    if (!object->IsAlive() || !object->ActiveSelf()) return;
    // An object's own graphics go in before its children's, which gives back-to-front order.
    for (Graphic* g : object->GetComponents<Graphic>()) out.push_back(g);
    for (GameObject* child : object->Children()) CollectGraphics(child, out);
}

template <class Handler>
std::vector<Handler*> HandlersOn(GameObject* object) {
    std::vector<Handler*> out;
    for (const auto& c : object->AllComponents()) {
        // Disabled handlers do not count, so FindHandlerObject passes over an object that has no
        // others and tries its parent.
        if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
    }
    return out;
}

template <class Handler>
GameObject* FindHandlerObject(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        if (o->IsAlive() && !HandlersOn<Handler>(o).empty()) return o;
    return nullptr;
}

PointerEventData MakeData(int pointerId, Vector2 position, Vector2 delta, const Press* press) {
    PointerEventData data;
    data.PointerId = pointerId;
    data.Position = position;
    data.Delta = delta;
    if (press) {
        data.PressPosition = press->PressPosition;
        data.PressedObject = press->ClickTarget.Get();
    }
    return data;
}

// A press moves the selection: a focused input field that is not the new target stops editing.
void Select(GameObject* target) {
    GameObject* previous = State().Selected.Get();
    if (previous && previous != target)
        if (auto* field = previous->GetComponent<InputField>()) field->DeactivateInputField();
    State().Selected = target;
}

void PressAt(int pointerId, Vector2 position) {
    const RaycastHit hit = EventSystem::Raycast(position);
    Press press;
    press.PressPosition = position;
    // Each target is searched for separately, upwards from the hit object. A press on a button
    // inside a draggable list can therefore have the button as click target and the list as drag
    // target.
    press.ClickTarget = FindHandlerObject<IPointerClickHandler>(hit.Object);
    press.DownTarget = FindHandlerObject<IPointerDownHandler>(hit.Object);
    press.DragTarget = FindHandlerObject<IDragHandler>(hit.Object);
    // A press that finds no click target passes null, which clears the selection and ends editing
    // in a selected input field.
    Select(press.ClickTarget.Get());
    // Stored before the handlers run, so the record is already in place if one of them uses the
    // event system.
    State().Presses[pointerId] = press;
    if (GameObject* down = press.DownTarget.Get()) {
        const auto data = MakeData(pointerId, position, {}, &press);
        for (auto* h : HandlersOn<IPointerDownHandler>(down)) h->OnPointerDown(data);
    }
}

void MoveTo(int pointerId, Vector2 position, Vector2 delta) {
    auto it = State().Presses.find(pointerId);
    if (it == State().Presses.end()) return;
    Press& press = it->second;
    GameObject* drag = press.DragTarget.Get();
    // Without a drag target Dragging stays false, so the release can still click however far the
    // pointer has moved.
    if (!drag) return;
    if (!press.Dragging) {
        // Distance is measured from the press point, not the last move. With the default threshold
        // of 10, a move of (6, 7) is about 9.2 and is ignored, while (6, 8) is exactly 10 and
        // starts the drag.
        if (Vector2::Distance(position, press.PressPosition) < State().DragThreshold) return;
        press.Dragging = true;
        const auto data = MakeData(pointerId, position, delta, &press);
        for (auto* h : HandlersOn<IDragHandler>(drag)) h->OnBeginDrag(data);
    }
    // The move that starts a drag gets here too, so OnBeginDrag is followed at once by a first
    // OnDrag.
    const auto data = MakeData(pointerId, position, delta, &press);
    for (auto* h : HandlersOn<IDragHandler>(drag)) h->OnDrag(data);
}

GameObject* ReleaseAt(int pointerId, Vector2 position, bool canceled) {
    auto it = State().Presses.find(pointerId);
    if (it == State().Presses.end()) return nullptr;
    // Copied and erased before any handler is called, since a handler may start or end other
    // presses, and the iterator should not be needed after that.
    const Press press = it->second;
    State().Presses.erase(it);
    const auto data = MakeData(pointerId, position, {}, &press);
    // The up call goes to the object that took the press, wherever the pointer is now, and is sent
    // for canceled touches too.
    if (GameObject* down = press.DownTarget.Get())
        for (auto* h : HandlersOn<IPointerUpHandler>(down)) h->OnPointerUp(data);
    // A drag that has begun uses up the press: it gets its end call, even when canceled, and no
    // click follows.
    if (press.Dragging) {
        if (GameObject* drag = press.DragTarget.Get())
            for (auto* h : HandlersOn<IDragHandler>(drag)) h->OnEndDrag(data);
        return nullptr;
    }
    if (canceled) return nullptr;
    GameObject* target = press.ClickTarget.Get();
    if (!target) return nullptr;
    // The release must land on the object that was pressed.
    if (FindHandlerObject<IPointerClickHandler>(EventSystem::Raycast(position).Object) != target) return nullptr;
    EventSystem::SendClick(target, position);
    return target;
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> drawn;
    for (Canvas* canvas : Canvas::ActiveRootCanvases()) CollectGraphics(canvas->GetGameObject(), drawn);
    std::vector<RaycastHit> hits;
    // Walked backwards because the list runs from back to front; the first hit is then the
    // topmost, which is the one Raycast returns.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* g = *it;
        if (!g->RaycastTarget || !g->IsActiveAndEnabled()) continue;
        RectTransform* rect = g->GetRectTransform();
        if (!rect || !CanvasGroup::EffectiveBlocksRaycasts(g->GetGameObject())) continue;
        // The screen point can serve as a world point because world units below a root canvas are
        // screen pixels.
        if (!rect->ContainsWorldPoint(screenPoint) || !RectMask2D::PassesMasks(g->GetGameObject(), screenPoint))
            continue;
        hits.push_back({g, g->GetGameObject()});
    }
    return hits;
}

RaycastHit EventSystem::Raycast(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastHit{} : hits.front();
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint).Target != nullptr; }

bool EventSystem::IsPointerOverUI() {
    // Looks at current touches only, so the answer is false when there are none.
    for (const Touch& t : Input::Touches())
        if (IsPointerOverUI(t.Position)) return true;
    return false;
}

GameObject* EventSystem::FindClickHandlerObject(GameObject* object) {
    return FindHandlerObject<IPointerClickHandler>(object);
}

bool EventSystem::SendClick(GameObject* object, Vector2 screenPoint) {
    if (!object || !object->IsAlive()) return false;
    auto handlers = HandlersOn<IPointerClickHandler>(object);
    if (handlers.empty()) return false;
    // Recorded before the handlers run, so a handler that asks for the last clicked object gets
    // this one.
    State().LastClicked = object;
    PointerEventData data;
    data.Position = screenPoint;
    data.PressPosition = screenPoint;
    data.PressedObject = object;
    for (auto* h : handlers) h->OnPointerClick(data);
    return true;
}

GameObject* EventSystem::ClickAt(Vector2 screenPoint) {
    // A pointer id no touch uses, so a click never disturbs a held touch.
    constexpr int CLICK_POINTER = -100;
    // Takes the full path of a real touch, with selection and down and up handlers, and so returns
    // null when nothing clickable is hit.
    PressAt(CLICK_POINTER, screenPoint);
    return ReleaseAt(CLICK_POINTER, screenPoint, false);
}

GameObject* EventSystem::LastClickedObject() { return State().LastClicked.Get(); }
void EventSystem::SetLastClickedObject(GameObject* object) { State().LastClicked = object; }

GameObject* EventSystem::CurrentSelectedGameObject() { return State().Selected.Get(); }
// Only stores the object. Unlike a press, it does not stop a selected input field from editing.
void EventSystem::SetSelectedGameObject(GameObject* object) { State().Selected = object; }

void EventSystem::ProcessTouches() {
    for (const Touch& t : Input::Touches()) {
        switch (t.Phase) {
            case TouchPhase::Began: PressAt(t.FingerId, t.Position); break;
            case TouchPhase::Moved: MoveTo(t.FingerId, t.Position, t.DeltaPosition); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: ReleaseAt(t.FingerId, t.Position, false); break;
            case TouchPhase::Canceled: ReleaseAt(t.FingerId, t.Position, true); break;
        }
    }
}

void EventSystem::EnsureInstalled() {
    // Runs on every call, ahead of the guard, because Installed covers only this system's own
    // listener.
    Input::EnsureInstalled();
    EventState& s = State();
    if (s.Installed) return;
    s.Installed = true;
    s.ListenerId = Input::AddFrameListener([] { ProcessTouches(); });
}

void EventSystem::Reset() {
    EventState& s = State();
    // The listener has to go first, as its id is lost when the state is replaced. That also drops
    // held presses and the selection, and puts the drag threshold back to 10; the next
    // EnsureInstalled adds a new listener.
    if (s.Installed) Input::RemoveFrameListener(s.ListenerId);
    s = EventState{};
}

}  // namespace Platform
