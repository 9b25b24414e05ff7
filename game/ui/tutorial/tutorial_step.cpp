/*
 * Runs one tutorial step: Start switches scene objects and then builds the optional highlight and
 * arrow, while Finish removes both, switches objects again and raises FinishEvent. _buttonObject
 * and _arrowObject carry what Start created over to Finish. A target, button or arrow that the
 * step needs but lacks throws, with Helper in the message to tell which step failed.
 */
#include "game/ui/tutorial/tutorial_step.h"

#include <stdexcept>

#include "game/ui/tutorial/tutorial_arrow.h"
#include "game/ui/tutorial/tutorial_button.h"
#include "game/ui/tutorial/tutorial_item_slot_button.h"
#include "game/ui/tutorial/tutorial_structure_slot_button.h"

namespace UI {

namespace {

// The variants find their own target; the plain highlight needs the step's.
TutorialButton* HighlightOf(Platform::GameObject* object) {
    // The specific types are asked for before the base type, so the virtual refresh called on the
    // result is the variant's own.
    if (auto* item = object->GetComponent<TutorialItemSlotButton>()) return item;
    if (auto* slot = object->GetComponent<TutorialStructureSlotButton>()) return slot;
    return object->GetComponent<TutorialButton>();
}

bool FindsOwnTarget(Platform::GameObject* object) {
    return object->GetComponent<TutorialItemSlotButton>() || object->GetComponent<TutorialStructureSlotButton>();
}

}  // namespace

void TutorialStep::Start(Platform::GameObject* parent, std::function<void()> onPressed) {
    for (auto& object : ToggleObjects)
        if (object) object->SetActive(true);
    // Runs after the loop above, so an object in both lists ends up inactive.
    for (auto& object : ObjectsDisabledOnStart)
        if (object) object->SetActive(false);

    if (TutorialButtonPrefab) {
        auto* created = TutorialButtonPrefab(parent);
        if (!created) throw std::runtime_error("The tutorial highlight could not be created for \"" + Helper + "\"");
        // Stored before the checks below, so Finish can still destroy the highlight if one of them
        // throws.
        _buttonObject = created;
        if (auto* highlight = HighlightOf(created)) {
            if (!FindsOwnTarget(created) && !ButtonTargetTransform)
                throw std::runtime_error("The tutorial highlight has no target for \"" + Helper + "\"");
            // The argument may be null here for a variant, which looks up its own target; for the
            // plain highlight the check above has ruled that out.
            highlight->QueueSourceRefresh(ButtonTargetTransform.Get());
        }
        auto* button = created->GetComponent<Platform::Button>();
        if (!button) throw std::runtime_error("The tutorial highlight has no button for \"" + Helper + "\"");
        if (onPressed) button->onClick.AddListener(std::move(onPressed));
    }

    if (TutorialArrowPrefab) {
        // Checked before the prefab is called, so a missing target leaves no arrow object behind.
        if (!ArrowTargetTransform) throw std::runtime_error("The tutorial arrow has no target for \"" + Helper + "\"");
        auto* created = TutorialArrowPrefab(parent);
        auto* arrow = created ? created->GetComponent<TutorialArrow>() : nullptr;
        if (!arrow) throw std::runtime_error("The tutorial arrow could not be created for \"" + Helper + "\"");
        _arrowObject = created;
        arrow->SetTarget(ArrowTargetTransform.Get(), ArrowOffset);
    }
}

void TutorialStep::Finish() {
    if (_buttonObject) Platform::Destroy(_buttonObject.Get());
    if (_arrowObject) Platform::Destroy(_arrowObject.Get());
    _buttonObject = nullptr;
    _arrowObject = nullptr;
    for (auto& object : ToggleObjects)
        if (object) object->SetActive(false);
    // Comes after the toggled objects are switched off, so an object in both lists ends up active.
    for (auto& object : ObjectsEnabledOnFinish)
        if (object) object->SetActive(true);
    for (auto& button : ButtonsEnabledOnFinish)
        if (button) button->SetInteractable(true);
    // Raised last, so listeners find the objects and buttons already switched and both references
    // cleared.
    FinishEvent.Invoke();
}

}  // namespace UI
