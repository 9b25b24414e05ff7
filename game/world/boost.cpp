/*
 * Times a boost by two limits, the device clock and the game's running time, and lets the nearer
 * one end it.
 */
#include "game/world/boost.h"

#include <algorithm>
#include <cstdint>

namespace World {

Boost::Boost(const Statistics::StatAdjuster& adjuster, Platform::UtcTime expiryTime, BoostSource source)
    : StatBoost(adjuster.Clone()), ExpiryTime(expiryTime), Source(source) {}

void Boost::StartTimer(Platform::UtcTime now, double runningTime) {
    // With a Duration of one hour and an expiry three hours ahead, as after the clock was set
    // back, the expiry moves to one hour from now.
    if (Duration > Platform::Milliseconds{0} && ExpiryTime > now + Duration) ExpiryTime = now + Duration;
    const auto left = std::max(Platform::Milliseconds{0}, ExpiryTime - now);
    LatestEnd = runningTime + std::chrono::duration<double>(left).count();
}

bool Boost::HasExpired(Platform::UtcTime now, double runningTime) const {
    return now > ExpiryTime || runningTime > LatestEnd;
}

Platform::Milliseconds Boost::Remaining(Platform::UtcTime now, double runningTime) const {
    auto left = std::max(Platform::Milliseconds{0}, ExpiryTime - now);
    if (LatestEnd != std::numeric_limits<double>::infinity()) {
        const double seconds = std::max(0.0, LatestEnd - runningTime);
        // The cap of 1e12 seconds keeps the conversion to milliseconds within 64 bits.
        left = std::min(left, Platform::Milliseconds{static_cast<std::int64_t>(std::min(seconds, 1e12) * 1000.0)});
    }
    return left;
}

}  // namespace World
