#pragma once

#include "platform/runtime/component.h"

namespace Architecture::Core {

// Marks its object to survive scene changes when created.
class PersistMono : public Platform::Component {
protected:
    void Awake() override;
};

}  // namespace Architecture::Core
