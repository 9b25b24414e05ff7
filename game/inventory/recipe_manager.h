#pragma once

#include "game/architecture/a_system.h"
#include "game/architecture/i_persistent.h"
#include "game/common/i_tick.h"

namespace Inventory {

// Registered by Engine in its fixed order; its state arrives with its own work.
class RecipeManager : public ::Architecture::ASystem, public ::Architecture::IPersistent, public ::Architecture::ITick {
public:
    IDLE_TYPE_NAME("Inventory.RecipeManager")

    void Initialise() override {}
    void Save(const Platform::SaveFileSettings&) override {}
    void Load(const Platform::SaveFileSettings&) override {}
    void OnSecondTick() override {}
    void OnMinuteTick() override {}
};

}  // namespace Inventory
