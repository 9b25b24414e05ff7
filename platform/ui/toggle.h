#pragma once

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class ToggleGroup;
class GameObject;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    UIEvent<bool> onValueChanged;
    // Shown while on (the check mark), when set.
    GameObject* Graphic = nullptr;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    // Flips the toggle when interactable; returns whether it was delivered.
    bool Click();
    void OnPointerClick(const PointerEventData& data) override;

    std::string TypeName() const override { return "Toggle"; }

private:
    void Apply(bool on, bool notify);
    bool _isOn = false;
    ToggleGroup* _group = nullptr;
};

}  // namespace Platform
