#pragma once

#include "platform/runtime/component.h"

namespace Architecture::Core {

// Host of the shared routine runner's routines; they all end with it.
class CR : public Platform::Component {
protected:
    void OnDestroy() override { StopAllCoroutines(); }
};

}  // namespace Architecture::Core
