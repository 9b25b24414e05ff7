/*
 * Keeps one entry per registered toggle and, when one reports that it is on, switches the other
 * live ones off.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace Platform {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(_toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // The loop walks a copy, so a list changed while SetIsOn runs leaves the iteration intact.
    auto toggles = _toggles;
    for (Toggle* t : toggles)
        if (t != toggle && t->IsAlive() && t->IsOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->IsAlive() && t->IsOn(); });
}

}  // namespace Platform
