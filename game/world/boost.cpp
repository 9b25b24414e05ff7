#include "game/world/boost.h"

namespace World {

Boost::Boost(const Statistics::StatAdjuster& adjuster, Platform::UtcTime expiryTime, BoostSource source)
    : StatBoost(adjuster.Clone()), ExpiryTime(expiryTime), Source(source) {}

}  // namespace World
