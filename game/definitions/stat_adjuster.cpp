/*
 * Gives the base adjuster its placeholder texts and the level formula that the derived kinds
 * inherit.
 */
#include "game/definitions/stat_adjuster.h"

#include <cmath>

namespace Statistics {

std::string StatAdjuster::GetDisplayString() const { return "UndefinedStatType"; }

std::string StatAdjuster::GetScaledDisplayString(int) const { return "UNDEFINEDSCALEDSTATTYPE"; }

// With Value 5 and PerLevelScalar 1.1, level 1 gives 5 and level 2 gives 5 + 1.21 - 1.1 = 5.11.
float StatAdjuster::GetScaledStatistic(int level) const {
    const float power = static_cast<float>(std::pow(static_cast<double>(PerLevelScalar), static_cast<double>(level)));
    const float added = Value + power;
    return added - PerLevelScalar;
}

}  // namespace Statistics
