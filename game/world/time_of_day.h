#pragma once

#include "game/definitions/statistic.h"

namespace World::TimeOfDay {

// A morning, day, evening or night statistic counts only inside its own window of the local day;
// every other statistic always counts.
bool IsStatisticActive(Statistics::Statistic statistic);

}  // namespace World::TimeOfDay
