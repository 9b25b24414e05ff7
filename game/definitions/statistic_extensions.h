#pragma once

#include <string>

#include "game/definitions/statistic.h"
#include "game/vocabulary/definition_enums.h"

namespace Statistics {

// Display texts and classifications of the statistics.
class StatisticExtensions {
public:
    // The display text; "UNDEFINED STATISTIC" outside the list, empty for None.
    static std::string GetString(Statistic statistic);

    static bool IsMorningBased(Statistic statistic);
    static bool IsDayBased(Statistic statistic);
    static bool IsEveningBased(Statistic statistic);
    static bool IsNightBased(Statistic statistic);

    // The race's production or price statistic.
    static bool DoesRaceMatchStatistic(Statistic statistic, Definitions::CreatureRace race);
};

}  // namespace Statistics
