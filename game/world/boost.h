#pragma once

#include <functional>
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
    // Called when another boost was merged into this one.
    std::function<void()> OnBoostChanged;
};

}  // namespace World
