#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace Platform {

class Toggle;

// At most one toggle of the group is on; with AllowSwitchOff false the last one on stays on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;

    std::string TypeName() const override { return "ToggleGroup"; }

private:
    std::vector<Toggle*> _toggles;
};

}  // namespace Platform
