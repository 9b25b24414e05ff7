/*
 * Replaces the UTC clock's source with one that adds the game time elapsed since installation to
 * the start moment, rounded to the nearest millisecond.
 */
#include "platform/runtime/game_time_clock.h"

#include <chrono>
#include <cmath>

#include "platform/runtime/runtime.h"

namespace Platform {

void GameTimeClock::Install(UtcTime start) {
    const double origin = Runtime::Current().Time();
    Clock::SetSource([start, origin] {
        // Without a current runtime the clock reads the start moment.
        const double elapsed = Runtime::HasCurrent() ? Runtime::Current().Time() - origin : 0.0;
        return start + Milliseconds(static_cast<std::int64_t>(std::llround(elapsed * 1000.0)));
    });
}

}  // namespace Platform
