#pragma once

#include <string>

#include "platform/runtime/component.h"

namespace Architecture::Core {

// Sound trigger bound to animation events and buttons in the scenes.
class PlaySound : public Platform::Component {
public:
    // Full volume, no delay.
    void PlayAnSFX(const std::string& name);
};

}  // namespace Architecture::Core
