/*
 * Decides whether a statistic counts at this moment by testing the four time-of-day groups in
 * turn; the first group it belongs to gives the answer, and a statistic in none of them is active
 * at any hour.
 */
#include "game/world/time_of_day.h"

#include "game/common/helper.h"
#include "game/definitions/statistic_extensions.h"

namespace World::TimeOfDay {

bool IsStatisticActive(Statistics::Statistic statistic) {
    using Architecture::Core::Helper;
    using Statistics::StatisticExtensions;
    if (StatisticExtensions::IsMorningBased(statistic)) return Helper::IsMorning();
    if (StatisticExtensions::IsDayBased(statistic)) return Helper::IsDay();
    if (StatisticExtensions::IsEveningBased(statistic)) return Helper::IsEvening();
    if (StatisticExtensions::IsNightBased(statistic)) return Helper::IsNight();
    return true;
}

}  // namespace World::TimeOfDay
