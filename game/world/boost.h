#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "game/definitions/stat_adjuster.h"
#include "platform/core/clock.h"

namespace World {

enum class BoostSource : int { Craftable = 0, TableBoost = 1 };

// A timed bonus. It owns its adjuster: merging adds into this copy, never into shared records.
class Boost {
public:
    Boost() = default;
    // Copies the adjuster, keeping its concrete kind.
    Boost(const Statistics::StatAdjuster& adjuster, Platform::UtcTime expiryTime, BoostSource source);

    std::shared_ptr<Statistics::StatAdjuster> StatBoost;
    Platform::UtcTime ExpiryTime{};
    BoostSource Source = BoostSource::Craftable;
    // How long the boost lasts from its grant; zero when not known (a boost saved by an older version).
    Platform::Milliseconds Duration{0};
    // The game's running time (seconds) by which the boost ends at the latest: the device clock can
    // be set back, the running time cannot.
    double LatestEnd = std::numeric_limits<double>::infinity();
    // Called when another boost was merged into this one.
    std::function<void()> OnBoostChanged;

    // Starts the running-time bound at a grant or a load: what the device clock leaves, never more
    // than Duration. The expiry is pulled in to match.
    void StartTimer(Platform::UtcTime now, double runningTime);
    bool HasExpired(Platform::UtcTime now, double runningTime) const;
    // Time left by the nearer of the two bounds, never negative.
    Platform::Milliseconds Remaining(Platform::UtcTime now, double runningTime) const;
};

}  // namespace World
