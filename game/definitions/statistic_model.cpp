/*
 * Evaluates a statistic at a level as base times level to the exponent. The table is fixed at
 * construction, and its default (1, 0) entries give 1 at every level.
 */
#include "game/definitions/statistic_model.h"

#include <cmath>

namespace Statistics {

StatisticModel::StatisticModel() {
    for (int value = 0; value <= STATISTIC_LAST; ++value) _statistics[static_cast<Statistic>(value)] = {1.0f, 0.0f};
}

StatisticModel::StatisticModel(Map statistics) : _statistics(std::move(statistics)) {}

StatisticModel::Entry StatisticModel::GetStatistic(Statistic type, int level) const {
    Entry entry{1.0f, 1.0f};
    if (auto it = _statistics.find(type); it != _statistics.end()) entry = it->second;
    // An entry (2, 0.5) at level 9 gives 2 x 3 = 6.
    const float scaled = entry.first * std::pow(static_cast<float>(level), entry.second);
    return {scaled, entry.second};
}

}  // namespace Statistics
