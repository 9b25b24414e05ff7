/*
 * Keeps an on/off state in step with its graphic, its group and its listeners, with changes
 * passing through Apply.
 */
#include "platform/ui/toggle.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/toggle_group.h"

namespace Platform {

Toggle::~Toggle() {
    // The group stores raw pointers, so the toggle must remove itself before it goes away.
    if (_group) _group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) _group->UnregisterToggle(this);
    _group = group;
    if (_group) {
        _group->RegisterToggle(this);
        if (_isOn) _group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    // Returning on an unchanged state also ends the exchange with the group, which switches other
    // toggles through this same method.
    if (_isOn == on) return;
    const bool grouped = static_cast<bool>(_group);
    _isOn = on;
    if (Graphic) Graphic->SetActive(on);
    if (on && grouped) _group->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    const bool grouped = static_cast<bool>(_group);
    // The click was received, so it reports true although the state stays.
    if (_isOn && grouped && !_group->AllowSwitchOff) return true;
    SetIsOn(!_isOn);
    return true;
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace Platform
