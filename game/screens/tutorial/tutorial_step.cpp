/*
 * Puts up and takes down what one tutorial step shows. Start switches the scene objects, then
 * creates the highlight and after it the arrow, which may take the highlight as its target. Finish
 * silences and destroys both, switches the objects over and fires the step's event. The stored
 * references also let the manager remove the pointers of a step that broke halfway.
 */
#include "game/screens/tutorial/tutorial_step.h"

#include <stdexcept>

#include "game/screens/tutorial/tutorial_arrow.h"
#include "game/screens/tutorial/tutorial_button.h"
#include "game/screens/tutorial/tutorial_item_slot_button.h"
#include "game/screens/tutorial/tutorial_structure_slot_button.h"
#include "game/screens/tutorial/tutorial_workshop_reward_button.h"

namespace UI {

namespace {

// The variants find their own target; the plain highlight needs the step's.
bool FindsOwnTarget(const Platform::GameObject* object) {
    // These three override QueueSourceRefresh and ignore the rectangle passed to it, so a step
    // using one may leave ButtonTargetTransform empty.
    return object->GetComponent<TutorialItemSlotButton>() || object->GetComponent<TutorialStructureSlotButton>() ||
           object->GetComponent<TutorialWorkshopRewardButton>();
}

}  // namespace

void TutorialStep::Start(Platform::GameObject* parent, std::function<void()> onPressed,
                         std::function<void(const std::string&)> onFailed) {
    // Enabling comes before disabling, so an object in both lists ends up inactive.
    for (auto& object : ToggleObjects)
        if (object) object->SetActive(true);
    for (auto& object : ObjectsDisabledOnStart)
        if (object) object->SetActive(false);

    if (TutorialButtonPrefab) {
        auto* created = TutorialButtonPrefab(parent);
        if (!created) throw std::runtime_error("The tutorial highlight could not be created for \"" + Helper + "\"");
        // Stored before the checks below, so that if one of them throws, the bail-out can still
        // find the object through ButtonObject and destroy it.
        _buttonObject = created;
        auto* button = created->GetComponent<Platform::Button>();
        if (!button) throw std::runtime_error("The tutorial highlight has no button for \"" + Helper + "\"");
        if (onPressed) button->onClick.AddListener(std::move(onPressed));
        if (auto* highlight = created->GetComponent<TutorialButton>()) {
            if (!FindsOwnTarget(created) && !ButtonTargetTransform)
                throw std::runtime_error("The tutorial highlight has no target for \"" + Helper + "\"");
            // Copied, not moved, because the arrow needs the same callback further down. It is set
            // before the refresh is queued, so no loss can go unheard.
            highlight->OnTargetLost = onFailed;
            highlight->QueueSourceRefresh(ButtonTargetTransform.Get());
        }
    }

    if (TutorialArrowPrefab) {
        // Without a target of its own the arrow points at the highlight, which shows only once it
        // covers the control it found (the tray's first item).
        Platform::Ref<Platform::RectTransform> target = ArrowTargetTransform;
        if (!target && _buttonObject) target = _buttonObject->GetComponent<Platform::RectTransform>();
        if (!target) throw std::runtime_error("The tutorial arrow has no target for \"" + Helper + "\"");
        auto* created = TutorialArrowPrefab(parent);
        auto* arrow = created ? created->GetComponent<TutorialArrow>() : nullptr;
        if (!arrow) throw std::runtime_error("The tutorial arrow could not be created for \"" + Helper + "\"");
        _arrowObject = created;
        arrow->OnTargetLost = onFailed;
        arrow->SetTarget(target.Get(), ArrowOffset);
    }
}

void TutorialStep::Finish() {
    // The pointers live on to the end of the frame; what their targets do meanwhile is no fault.
    if (auto* object = _buttonObject.Get()) {
        if (auto* highlight = object->GetComponent<TutorialButton>()) highlight->OnTargetLost = nullptr;
        Platform::Destroy(object);
    }
    if (auto* object = _arrowObject.Get()) {
        if (auto* arrow = object->GetComponent<TutorialArrow>()) arrow->OnTargetLost = nullptr;
        Platform::Destroy(object);
    }
    // Destroyed objects last until the end of the frame, so the references are cleared by hand to
    // make ButtonObject and ArrowObject return null at once.
    _buttonObject = nullptr;
    _arrowObject = nullptr;
    // Toggled objects go off before others come on, so one that is also in ObjectsEnabledOnFinish
    // stays active.
    for (auto& object : ToggleObjects)
        if (object) object->SetActive(false);
    for (auto& object : ObjectsEnabledOnFinish)
        if (object) object->SetActive(true);
    for (auto& button : ButtonsEnabledOnFinish)
        if (button) button->SetInteractable(true);
    // Fired last, so its listeners find the step's objects already switched and its pointers
    // released.
    FinishEvent.Invoke();
}

}  // namespace UI
