/*
 * Drives the interface from code: it finds objects by path or name, clicks, taps or types into
 * them, and reads back text and visibility. Clicks can go straight to the handler, through a hit
 * test at the object's centre, or through simulated input over stepped frames. The last two count
 * as successful only if the object asked for, or the clickable object around it, took the click.
 */
#include "platform/ui/ui_driver.h"

#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

namespace {

bool IsSameOrInside(GameObject* object, GameObject* ancestor) {
    for (GameObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// The hit-test click counts for the asked object when it is the clickable object itself or sits
// inside the clickable object that took the click.
bool TookClickFor(GameObject* taker, GameObject* asked) {
    if (!taker || !asked) return false;
    // Asking for a text inside a button succeeds when the button took the click. It fails when
    // another object took it, or when a nearer clickable object lies between the two.
    return IsSameOrInside(asked, taker) && EventSystem::FindClickHandlerObject(asked) == taker;
}

}  // namespace

GameObject* UiDriver::Find(const std::string& path) {
    // Without a slash, the whole path is the root name, since substr with npos takes everything.
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* o : Runtime::Current().Scenes().AllObjects()) {
        if (o->Parent() || !o->IsAlive() || o->Name != rootName) continue;
        if (slash == std::string::npos) return o;
        // Several roots may share a name, so when the rest of the path is not found under one, the
        // search goes on to the next.
        if (GameObject* found = o->Find(path.substr(slash + 1)); found && found->IsAlive()) return found;
    }
    return nullptr;
}

GameObject* UiDriver::FindByName(const std::string& name) { return Runtime::Current().Scenes().FindByName(name); }

GameObject* UiDriver::Resolve(const std::string& pathOrName) {
    // A bare name goes to the scene-wide name lookup, whereas Find would match it against root
    // objects only.
    return pathOrName.find('/') == std::string::npos ? FindByName(pathOrName) : Find(pathOrName);
}

Vector2 UiDriver::CenterOf(GameObject* object) {
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return {};
    const Rect r = rect->GetRect();
    // The centre is taken in local space and then transformed, so the pivot, scale and rotation
    // are accounted for. An object without a rectangle yields the zero point.
    return rect->GetTransform().TransformPoint({r.Center().x, r.Center().y, 0}).XY();
}

bool UiDriver::Click(GameObject* object, ClickMode mode) {
    if (!object || !object->IsAlive()) return false;
    // Here the point decides who is clicked, so an object covering the centre makes this fail. The
    // direct route below ignores what lies on top.
    if (mode == ClickMode::HitTest) return TookClickFor(EventSystem::ClickAt(CenterOf(object)), object);
    GameObject* target = EventSystem::FindClickHandlerObject(object);
    if (!target) return false;
    if (auto* button = target->GetComponent<Button>()) {
        const bool delivered = button->Click();
        // Other click handlers on the object (sounds and the like) hear the press as well.
        for (const auto& c : target->AllComponents()) {
            auto* handler = dynamic_cast<IPointerClickHandler*>(c.get());
            // The button is left out because it has already been clicked above; including it would
            // press it twice.
            if (handler && c.get() != button && c->IsActiveAndEnabled()) handler->OnPointerClick({});
        }
        return delivered;
    }
    return EventSystem::SendClick(target, CenterOf(target));
}

bool UiDriver::Click(const std::string& pathOrName, ClickMode mode) { return Click(Resolve(pathOrName), mode); }

bool UiDriver::Tap(const std::string& pathOrName, float dt) {
    GameObject* object = Resolve(pathOrName);
    if (!object || !object->IsAlive()) return false;
    EventSystem::EnsureInstalled();
    // Cleared first, so that a click left over from earlier cannot be mistaken for the result of
    // this tap.
    EventSystem::SetLastClickedObject(nullptr);
    Input::Tap(CenterOf(object));
    // The frames below run game code that may destroy the object, so it is held by Ref and tested
    // again before the result is read.
    Ref<GameObject> asked(object);
    Runtime::Current().StepFrame(dt);
    Runtime::Current().StepFrame(dt);
    return asked && TookClickFor(EventSystem::LastClickedObject(), asked.Get());
}

bool UiDriver::TypeInto(const std::string& pathOrName, const std::string& text, bool submit) {
    GameObject* object = Resolve(pathOrName);
    auto* field = object ? object->GetComponent<InputField>() : nullptr;
    // A field that is not interactable is refused before any text is entered, as it would be for a
    // player.
    if (!field || !field->IsInteractable()) return false;
    field->ActivateInputField();
    field->Type(text);
    if (submit) field->Submit();
    return true;
}

std::string UiDriver::LabelText(GameObject* object) {
    if (!object || !object->IsAlive()) return {};
    auto* label = object->GetComponent<Label>();
    // A label on the object itself wins over labels on its children.
    if (!label) label = object->GetComponentInChildren<Label>(true);
    return label ? label->VisibleText() : std::string();
}

std::string UiDriver::LabelText(const std::string& pathOrName) { return LabelText(Resolve(pathOrName)); }

bool UiDriver::IsVisible(GameObject* object) {
    if (!object || !object->IsAlive() || !object->ActiveInHierarchy()) return false;
    float alpha = CanvasGroup::EffectiveAlpha(object);
    // Group and graphic alpha multiply, so either one at zero hides the object, as does a disabled
    // graphic. Without a graphic the groups alone decide. Position is not considered, so an object
    // off screen or behind another can still count as visible.
    if (auto* graphic = object->GetComponent<Graphic>()) alpha = graphic->Enabled() ? alpha * graphic->Color.a : 0;
    return alpha > 0;
}

bool UiDriver::IsVisible(const std::string& pathOrName) { return IsVisible(Resolve(pathOrName)); }

}  // namespace Platform
