/*
 * Builds the multiplier's display texts; the plain and the scaled form answer a None statistic
 * differently, with empty text against "No Bonus".
 */
#include "game/definitions/stat_multiplier.h"

#include <fmt/format.h>

#include "game/definitions/number_text.h"
#include "game/definitions/statistic_extensions.h"

namespace Statistics {

std::string StatMultiplier::GetDisplayString() const {
    if (TargetStatistic == Statistic::None) return {};
    return fmt::format("x{0} {1}", Definitions::ToDefaultText(Value), StatisticExtensions::GetString(TargetStatistic));
}

// Value 2 with PerLevelScalar 1.1 at level 2 gives 2 + 1.21 - 1.1, shown as "x2.11" before the
// statistic's text.
std::string StatMultiplier::GetScaledDisplayString(int level) const {
    if (TargetStatistic == Statistic::None) return "No Bonus";
    return fmt::format("x{0} {1}", Definitions::ToDefaultText(GetScaledStatistic(level)),
                       StatisticExtensions::GetString(TargetStatistic));
}

}  // namespace Statistics
