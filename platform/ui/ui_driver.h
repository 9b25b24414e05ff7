#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"

namespace Platform {

enum class ClickMode {
    // A press and release at the rectangle's centre through hit testing, so covering elements,
    // groups and draw order decide.
    HitTest,
    // Straight to the object's click handlers (interactable rules still apply).
    Direct,
};

// Drives the interface from tests, as a player would.
class UiDriver {
public:
    // "Canvas/Popup/OkButton": the first name is a root object of the loaded scenes, the rest a path
    // below it (inactive objects included). None when any step is missing.
    static GameObject* Find(const std::string& path);
    // First object with that name anywhere, depth-first in scene order, inactive ones included.
    static GameObject* FindByName(const std::string& name);
    // A path when it contains '/', else a name.
    static GameObject* Resolve(const std::string& pathOrName);
    template <class T>
    static T* Get(const std::string& pathOrName) {
        GameObject* object = Resolve(pathOrName);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Clicks the object; returns whether the object (or, in hit-test mode, the object under its
    // centre that took the click) was the one asked for.
    static bool Click(GameObject* object, ClickMode mode = ClickMode::HitTest);
    static bool Click(const std::string& pathOrName, ClickMode mode = ClickMode::HitTest);
    // A tap through the touch input at the rectangle's centre: the touch begins in one frame and
    // ends in the next (both frames stepped with dt).
    static bool Tap(const std::string& pathOrName, float dt = 1.0f / 60.0f);
    // Screen point at the centre of the object's rectangle.
    static Vector2 CenterOf(GameObject* object);

    // Focuses the input field, types the text and optionally presses Enter. False when there is no
    // interactable input field there.
    static bool TypeInto(const std::string& pathOrName, const std::string& text, bool submit = false);

    // What the label on the object (or the first one below it) shows; empty when there is none.
    static std::string LabelText(const std::string& pathOrName);
    static std::string LabelText(GameObject* object);
    // Active in the hierarchy and with an effective alpha above zero (groups times the object's
    // own graphic alpha, when it has one).
    static bool IsVisible(const std::string& pathOrName);
    static bool IsVisible(GameObject* object);
};

}  // namespace Platform
