#pragma once

#include "platform/core/clock.h"

namespace Platform {

// Makes the UTC clock follow the runtime's game time from a start moment, so a run stepped faster
// than real time lives through the hours it simulates, and repeats exactly from its start.
class GameTimeClock {
public:
    static void Install(UtcTime start);
};

}  // namespace Platform
