#pragma once

#include "game/architecture/a_system.h"

namespace Architecture::Core {

// Registered by Engine in its fixed order; its state arrives with its own work.
class SaveSystem : public ::Architecture::ASystem {
public:
    IDLE_TYPE_NAME("Architecture.Core.SaveSystem")

    void Initialise() override {}
};

}  // namespace Architecture::Core
