#pragma once

#include "game/architecture/a_system.h"

namespace Architecture::Core {

// Registered by Engine in its fixed order; its state arrives with its own work.
class TickManager : public ::Architecture::ASystem {
public:
    IDLE_TYPE_NAME("Architecture.Core.TickManager")

    void Initialise() override {}
};

}  // namespace Architecture::Core
