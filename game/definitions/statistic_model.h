#pragma once

#include <map>
#include <utility>

#include "game/definitions/statistic.h"

namespace Statistics {

// A small stand-alone table of per-level values: (base, exponent) per statistic.
class StatisticModel {
public:
    using Entry = std::pair<float, float>;
    using Map = std::map<Statistic, Entry>;

    // (1, 0) for every statistic.
    StatisticModel();
    explicit StatisticModel(Map statistics);

    // (base x level ^ exponent, exponent); (1, 1) is assumed for an absent statistic.
    Entry GetStatistic(Statistic type, int level) const;

    Map::const_iterator begin() const { return _statistics.begin(); }
    Map::const_iterator end() const { return _statistics.end(); }

private:
    Map _statistics;
};

}  // namespace Statistics
