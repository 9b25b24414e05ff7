#pragma once

#include "platform/runtime/component.h"

namespace Architecture::Core {

// Keeps its object across scene changes.
class DontDestroyMe : public Platform::Component {
protected:
    void Awake() override;
};

}  // namespace Architecture::Core
