#pragma once

#include "platform/runtime/game_object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    UIEvent<bool> onValueChanged;
    // Shown while on (the check mark), when set.
    Ref<GameObject> Graphic;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    // Flips the toggle when interactable; returns whether it was delivered.
    bool Click();
    void OnPointerClick(const PointerEventData& data) override;

    std::string TypeName() const override { return "Toggle"; }

private:
    void Apply(bool on, bool notify);
    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace Platform
