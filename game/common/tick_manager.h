#pragma once

#include <memory>
#include <vector>

#include "game/architecture/a_system.h"
#include "game/vocabulary/i_tick.h"
#include "platform/runtime/routine.h"

namespace Architecture::Core {

// Drives every ticked system with a second tick and a minute tick, once Begin has been called.
class TickManager : public ::Architecture::ASystem {
public:
    IDLE_TYPE_NAME("Architecture.Core.TickManager")

    static constexpr double SECOND_TICK_SECONDS = 1.0;
    static constexpr double MINUTE_TICK_SECONDS = 60.0;

    ~TickManager() override;

    // Takes the ticked systems registered before this one, in registration order.
    void Initialise() override;
    // Starts the second-tick and then the minute-tick routine on the shared routine runner.
    void Begin();
    bool HasBegun() const { return _begun; }

    const std::vector<ITick*>& Tickables() const { return _tickables; }

private:
    // One system per frame end, then the wait; a throwing handler is logged and the pass goes on.
    Platform::Routine TickRoutine(void (ITick::*tick)(), double waitSeconds, std::shared_ptr<bool> alive);

    std::vector<ITick*> _tickables;
    bool _begun = false;
    // Cleared when the system goes, so a routine outliving it ends instead of touching it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Architecture::Core
