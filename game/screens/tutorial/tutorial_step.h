#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

namespace UI {

// Creates a highlight or an arrow under the given parent.
using TutorialTemplate = std::function<Platform::GameObject*(Platform::GameObject* parent)>;

// One step of the tutorial as the scene lays it out: what it shows and hides, where its highlight
// and arrow go, and the actions run when its highlight is pressed.
struct TutorialStep {
    std::string Helper;
    TutorialTemplate TutorialButtonPrefab;
    Platform::Ref<Platform::RectTransform> ButtonTargetTransform;
    TutorialTemplate TutorialArrowPrefab;
    Platform::Ref<Platform::RectTransform> ArrowTargetTransform;
    Platform::Vector2 ArrowOffset{};
    std::vector<Platform::Ref<Platform::GameObject>> ToggleObjects;
    std::vector<Platform::Ref<Platform::GameObject>> ObjectsDisabledOnStart;
    std::vector<Platform::Ref<Platform::GameObject>> ObjectsEnabledOnFinish;
    std::vector<Platform::Ref<Platform::Button>> ButtonsEnabledOnFinish;
    Platform::UIEvent<> FinishEvent;

    // Throws when a template is set but its target is gone or it lacks its parts. `onFailed` hears
    // of a target lost later, while the pointers wait for it to appear.
    void Start(Platform::GameObject* parent, std::function<void()> onPressed,
               std::function<void(const std::string& why)> onFailed = {});
    void Finish();

    Platform::GameObject* ButtonObject() const { return _buttonObject.Get(); }
    Platform::GameObject* ArrowObject() const { return _arrowObject.Get(); }

private:
    Platform::Ref<Platform::GameObject> _buttonObject;
    Platform::Ref<Platform::GameObject> _arrowObject;
};

}  // namespace UI
